/*
 * Carries out the program's user-interface and system requests with Qt: dialogs, clipboard, drag
 * and drop, sound, and starting other programs. Text is converted between Windows-1252 and QString
 * on the way in and out, while file paths are handled as UTF-8. The file, folder, colour, font and
 * input dialogs follow one course: build the dialog, give it an owner with OwnModalDialog, run it,
 * and write results back only after acceptance, so a cancelled request leaves the caller's values
 * alone.
 */
#include "platform/QtUiServices.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDrag>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "app/MsgBoxLayout.h"
#include "base/Color.h"
#include "base/Exceptions.h"
#include "platform/CanvasText.h"
#include "platform/DialogOwner.h"
#include "platform/Cp1252.h"

namespace {

// For text that is shown or typed; ToCp1252 is the way back. Paths must not go through here, since
// their bytes would be read in the wrong encoding.
QString Q(const std::string& s) { return FromCp1252(s); }

// File paths are UTF-8, not Windows-1252.
QString QPath(const std::string& s) { return QString::fromStdString(s); }
std::string Path(const QString& s) { return s.toStdString(); }

const char* DefaultCaption(TMsgBoxKind kind)
{
    switch (kind) {
    case TMsgBoxKind::Info: return " Information";
    case TMsgBoxKind::Error: return " Error";
    case TMsgBoxKind::OkCancel:
    case TMsgBoxKind::Plain: return "VIRON";
    default: return " Confirmation";
    }
}

}  // namespace

QImage ToQImage(const TPixelImage& picture)
{
    if (picture.IsEmpty()) return {};
    // This image only borrows the picture's pixels, in rows of Width * 4 bytes. The copy returned
    // below owns its own, so it stays valid after the picture is gone.
    QImage image(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width, picture.Height,
                 picture.Width * 4, QImage::Format_ARGB32);
    return image.copy();
}

TPixelImage FromQImage(const QImage& image)
{
    // After the conversion each row holds 32-bit ARGB values, whatever the source format was. A
    // null image gives a 0 x 0 picture, as the loop does not run.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    TPixelImage out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(src.constScanLine(y));
        std::copy(line, line + src.width(), out.Pixels.begin() + static_cast<ptrdiff_t>(y) * src.width());
    }
    return out;
}

QString ToQtFilter(const std::string& vclFilter)
{
    const QStringList parts = Q(vclFilter).split('|');
    QStringList filters;
    // Descriptions and patterns alternate, and a last part without a partner is dropped.
    // "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return filters.join(";;");
}

QtUiServices::QtUiServices() { clock_.start(); }

QtUiServices::~QtUiServices()
{
    if (sound_) sound_->kill();
}

// Null while no window of the program is active; the drag methods then return false.
QWidget* QtUiServices::DragSource() { return QApplication::activeWindow(); }

// Builds the dialog for opening and saving alike; the caller runs it and reads the choice. The
// request is only read here.
std::unique_ptr<QFileDialog> MakeFileDialog(const TFileDialogRequest& r, bool save)
{
    auto dlg = std::make_unique<QFileDialog>(nullptr, Q(r.Title), QPath(r.InitialDir), ToQtFilter(r.Filter));
    // The desktop's own dialog would not stand in front of the stay-on-top windows.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    OwnModalDialog(*dlg);
    dlg->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save) {
        // Qt's option switches the question off, so the request's flag is inverted.
        dlg->setOption(QFileDialog::DontConfirmOverwrite, !r.OverwritePrompt);
        // Qt is given the suffix without its leading dot, so ".txt" and "txt" both end up as
        // "txt".
        if (!r.DefaultExt.empty())
            dlg->setDefaultSuffix(QPath(r.DefaultExt).remove(0, r.DefaultExt[0] == '.' ? 1 : 0));
    } else {
        dlg->setFileMode(r.AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    const QStringList names = dlg->nameFilters();
    // FilterIndex counts from 1. With 0, or a number past the list, no filter is selected here and
    // the dialog's own default stands.
    if (r.FilterIndex >= 1 && r.FilterIndex <= names.size()) dlg->selectNameFilter(names[r.FilterIndex - 1]);
    if (!r.FileName.empty()) dlg->selectFile(QPath(r.FileName));
    return dlg;
}

int QtUiServices::MessageBox(const TMsgBoxRequest& r)
{
    // An installed window function answers the kinds that IsProgramMessageBox accepts; without
    // one, or for other kinds, Qt's message box does.
    if (messageBoxWindow_ && IsProgramMessageBox(r.Kind)) return messageBoxWindow_(r);
    return SystemMessageBox(r);
}

int QtUiServices::SystemMessageBox(const TMsgBoxRequest& r)
{
    QMessageBox box;
    OwnModalDialog(box);
    box.setWindowTitle(Q(r.Caption.empty() ? DefaultCaption(r.Kind) : r.Caption));
    box.setText(FromMessageText(r.Text));
    // Set only for SearchOrCancel; whether it is set decides below how the answer is read.
    QAbstractButton* search = nullptr;
    switch (r.Kind) {
    case TMsgBoxKind::Info:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case TMsgBoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case TMsgBoxKind::YesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case TMsgBoxKind::YesNoCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case TMsgBoxKind::SearchOrCancel:
        box.setIcon(QMessageBox::Critical);
        search = box.addButton("Search", QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        break;
    case TMsgBoxKind::OkCancel:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case TMsgBoxKind::Plain:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int r2 = box.exec();
    // A button added with its own text has no standard button value to compare with the result of
    // exec, so the clicked button itself is compared. Anything but Search counts as cancel.
    if (search) return box.clickedButton() == search ? mrOk : mrCancel;
    // A result without a case of its own becomes mrCancel.
    switch (r2) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    default: return mrCancel;
    }
}

bool QtUiServices::OpenFileDialog(TFileDialogRequest& r)
{
    const std::unique_ptr<QFileDialog> dlg = MakeFileDialog(r, false);
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return false;
    // The request still holds the names it came with, and push_back would add to them. The list is
    // not empty after the test above, so front() is valid.
    r.FileNames.clear();
    for (const QString& f : dlg->selectedFiles()) r.FileNames.push_back(Path(f));
    r.FileName = r.FileNames.front();
    // indexOf counts from 0 and gives -1 when nothing matches, so adding 1 restores the request's
    // numbering, with 0 for no match.
    r.FilterIndex = static_cast<int>(dlg->nameFilters().indexOf(dlg->selectedNameFilter())) + 1;
    return true;
}

bool QtUiServices::SaveFileDialog(TFileDialogRequest& r)
{
    const std::unique_ptr<QFileDialog> dlg = MakeFileDialog(r, true);
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return false;
    r.FileName = Path(dlg->selectedFiles().front());
    // Keeps both fields in step, so a caller may read either one after saving.
    r.FileNames = {r.FileName};
    r.FilterIndex = static_cast<int>(dlg->nameFilters().indexOf(dlg->selectedNameFilter())) + 1;
    return true;
}

// folder is the starting folder on entry and the chosen one on success.
bool QtUiServices::SelectFolderDialog(const std::string& title, std::string& folder)
{
    QFileDialog dlg(nullptr, Q(title), QPath(folder));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    OwnModalDialog(dlg);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    folder = Path(dlg.selectedFiles().front());
    return true;
}

bool QtUiServices::ColorDialog(uint32_t& color)
{
    QColorDialog dlg(ToQColor(color));
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    OwnModalDialog(dlg);
    if (dlg.exec() != QDialog::Accepted) return false;
    // rgb() yields 0xAARRGGBB, which is turned back into the program's colour value; ToQColor
    // above is the opposite step.
    color = ArgbToColor(dlg.selectedColor().rgb());
    return true;
}

// Puts Qt's font chooser, a colour button and its own OK and Cancel into one outer dialog. The
// font's fields are written together at the end, after OK.
bool QtUiServices::FontDialog(TFontDef& font)
{
    QFont initial(Q(font.Name), font.Size);
    initial.setBold(font.Bold);
    initial.setItalic(font.Italic);
    initial.setUnderline(font.Underline);
    initial.setStrikeOut(font.StrikeOut);
    // The font dialog with effects has a text colour: Qt's has none, so the
    // dialog here is Qt's font chooser with a colour button beneath it.
    QDialog dlg;
    OwnModalDialog(dlg);
    dlg.setWindowTitle("Font");
    auto* chooser = new QFontDialog(initial, &dlg);
    // The chooser's own buttons are switched off, because the outer dialog decides about
    // acceptance.
    chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QFontDialog is a window of its own by default; as a plain widget it takes its place in the
    // layout of dlg.
    chooser->setWindowFlags(Qt::Widget);
    // The style the font has ("Book" for a plain DejaVu Sans), not the first of the list.
    initial.setStyleName(QFontInfo(initial).styleName());
    chooser->setCurrentFont(initial);
    // A working copy: the colour button changes this one, so a colour picked before Cancel does
    // not reach the font.
    uint32_t color = font.Color;
    auto* colorButton = new QPushButton(&dlg);
    // Captures locals by reference, as the click handler below does. That holds because dlg.exec()
    // returns before those locals end.
    const auto showColor = [&] {
        QPixmap swatch(40, 14);
        swatch.fill(ToQColor(color));
        colorButton->setIcon(QIcon(swatch));
        colorButton->setIconSize(swatch.size());
    };
    colorButton->setText("Color...");
    showColor();
    QObject::connect(colorButton, &QPushButton::clicked, &dlg, [&] {
        // A cancelled colour dialog leaves both the colour and its swatch as they were.
        if (ColorDialog(color)) showColor();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colorButton);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(chooser);
    layout->addLayout(bottom);
    if (dlg.exec() != QDialog::Accepted) return false;
    // The chooser is a child of dlg, which still exists after exec, so its selection can be read
    // here.
    const QFont f = chooser->currentFont();
    font.Name = ToCp1252(f.family());
    font.Size = f.pointSize();
    font.Bold = f.bold();
    font.Italic = f.italic();
    font.Underline = f.underline();
    font.StrikeOut = f.strikeOut();
    font.Color = color;
    return true;
}

// value supplies the text first shown and takes the typed text after OK; an empty entry is
// accepted like any other.
bool QtUiServices::InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    QInputDialog dlg;
    OwnModalDialog(dlg);
    dlg.setWindowTitle(Q(caption));
    dlg.setLabelText(Q(prompt));
    dlg.setTextValue(Q(value));
    if (dlg.exec() != QDialog::Accepted) return false;
    value = ToCp1252(dlg.textValue());
    return true;
}

int QtUiServices::RunModal(TModalDialog& dialog)
{
    // The owner is taken before the dialog runs, because ExecModal returns only once the dialog
    // has ended.
    dialog.TakeOwner();
    return dialog.ExecModal();
}

void QtUiServices::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(Q(text)); }

std::string QtUiServices::ClipboardText() { return ToCp1252(QApplication::clipboard()->text()); }

// Without an image on the clipboard the result is a 0 x 0 picture.
TPixelImage QtUiServices::ClipboardImage() { return FromQImage(QApplication::clipboard()->image()); }

void QtUiServices::SetClipboardPicture(const TPixelImage& picture)
{
    QApplication::clipboard()->setImage(ToQImage(picture));
}

bool QtUiServices::DragText(const std::string& text)
{
    QWidget* source = DragSource();
    if (!source) return false;
    // Qt deletes the drag object when it is done, and the drag owns its mime data, so neither is
    // freed here.
    auto* drag = new QDrag(source);
    auto* mime = new QMimeData;
    mime->setText(Q(text));
    drag->setMimeData(mime);
    // exec returns after the drop or its cancellation. Only copying is offered, and true means
    // that a target took the copy.
    return drag->exec(Qt::CopyAction) == Qt::CopyAction;
}

bool QtUiServices::DragPicture(const TPixelImage& picture)
{
    QWidget* source = DragSource();
    if (!source) return false;
    auto* drag = new QDrag(source);
    auto* mime = new QMimeData;
    // ToQImage gives the mime data pixels of its own, independent of the caller's picture.
    mime->setImageData(ToQImage(picture));
    drag->setMimeData(mime);
    return drag->exec(Qt::CopyAction) == Qt::CopyAction;
}

void QtUiServices::PlaySoundFile(const std::string& path)
{
    // Played by the desktop's sound player when there is one; silent otherwise.
    static const QString player = [] {
        // paplay is preferred and aplay comes second. The result is held in a static, so the
        // search runs once per process and a player installed later is not noticed until a
        // restart.
        for (const char* p : {"paplay", "aplay"}) {
            const QString found = QStandardPaths::findExecutable(p);
            if (!found.isEmpty()) return found;
        }
        return QString();
    }();
    // Tested before the running sound is stopped, so a missing file does not cut it off.
    if (player.isEmpty() || !QFileInfo::exists(QPath(path))) return;
    if (sound_) sound_->kill();
    // start does not wait for the player, so the program goes on while the sound plays. The object
    // is deleted once the player has finished.
    sound_ = new QProcess(qApp);
    QObject::connect(sound_, &QProcess::finished, sound_, &QObject::deleteLater);
    sound_->start(player, {QPath(path)});
}

void QtUiServices::Beep() { QApplication::beep(); }

void QtUiServices::MinimizeApplication(bool minimized)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Tool windows, popups and other special window types are passed over.
        if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog) continue;
        // Hidden windows are skipped, because showMinimized would make them appear. On the way
        // back only minimised windows are touched.
        if (minimized && window->isVisible())
            window->showMinimized();
        else if (!minimized && window->isMinimized())
            window->showNormal();
    }
}

bool QtUiServices::StartProcess(const std::string& program, const std::vector<std::string>& args,
                                std::string& error)
{
    QStringList qargs;
    for (const auto& a : args) qargs << QPath(a);
    // The arguments go over as a list with no shell in between, so spaces and quotes need no
    // escaping. The program runs on its own and may outlive this one; true means that it started,
    // not that it succeeded.
    if (QProcess::startDetached(QPath(program), qargs)) return true;
    error = "Cannot start " + program;
    return false;
}

// Opens a file or address with the desktop's program for it. With xdg-open present, its exit code
// or its still running after a short wait decides the answer; without it, Qt's own opener is used.
bool QtUiServices::ShellOpen(const std::string& target, std::string& error)
{
    const QString t = QPath(target);
    // A target containing "://" is taken as an address, everything else as a local path.
    const QUrl url = t.contains("://") ? QUrl(t) : QUrl::fromLocalFile(t);
    // The desktop's opener tells by its exit code whether a program took
    // the file or address; Qt's own hand-off only tells that it started.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (QDesktopServices::openUrl(url)) return true;
        error = "Cannot open " + target;
        return false;
    }
    auto* process = new QProcess(qApp);
    // What the opener prints appears on this program's own output and error streams.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
    if (!process->waitForStarted()) {
        error = "Cannot start " + Path(opener);
        delete process;
        return false;
    }
    // An opener that gives up does so at once; one that waits for the
    // program it started (a browser of its own) has found one.
    QEventLoop wait;
    QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
    // With the loop as its context, the timer cannot fire after the loop object is gone.
    QTimer::singleShot(OpenerWaitMs, &wait, &QEventLoop::quit);
    // An opener that has already finished sends no further signal, and the loop would then idle
    // until the timeout. User input is held back during the wait, so no click or key starts
    // another action in the middle of this one.
    if (process->state() != QProcess::NotRunning) wait.exec(QEventLoop::ExcludeUserInputEvents);
    // Still running after OpenerWaitMs counts as success. The object must then outlast this
    // method, so it is deleted when the opener ends.
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    // A crashed opener counts as a failure whatever its exit code says.
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    if (!opened) error = "The desktop has no program to open " + target;
    return opened;
}

// Builds the argument list for xdg-email without starting it; SendMail passes the list on.
QStringList XdgEmailArguments(const TMailRequest& mail)
{
    static const QRegularExpression separators("[\\r\\n,;]");
    QStringList args{"--utf8"};
    // Each address behind its option, so no address is taken for an option;
    // xdg-email refuses an empty subject or body.
    const auto add = [&args](const char* option, const std::string& text) {
        // An address field may list several, parted by commas, semicolons or line breaks. "one;
        // two" for To gives --to one --to two, and blank pieces such as the one in "one; ;two" are
        // dropped.
        for (const QString& a : Q(text).split(separators, Qt::SkipEmptyParts))
            if (!a.trimmed().isEmpty()) args << option << a.trimmed();
    };
    add("--to", mail.To);
    add("--cc", mail.Cc);
    add("--bcc", mail.Bcc);
    // Subject and body are passed whole, so commas and line breaks in them survive.
    if (!mail.Subject.empty()) args << "--subject" << Q(mail.Subject);
    if (!mail.Body.empty()) args << "--body" << Q(mail.Body);
    for (const auto& a : mail.Attachments) args << "--attach" << QPath(a);
    return args;
}

// Checks each attachment before anything is started and stops at the first that is missing or is
// not a file, such as a folder. True means that xdg-email was started, not that the mail was sent.
bool QtUiServices::SendMail(const TMailRequest& mail, std::string& error)
{
    // xdg-email gives up on a missing attachment after it has been started.
    for (const auto& a : mail.Attachments)
        if (!QFileInfo(QPath(a)).isFile()) {
            error = "Cannot find the attachment " + a;
            return false;
        }
    // The desktop's mail programs always show the mail before it goes.
    if (QProcess::startDetached("xdg-email", XdgEmailArguments(mail))) return true;
    error = "Cannot hand the mail to the desktop's mail program (xdg-email)";
    return false;
}

// Milliseconds since the clock was started in the constructor. The value wraps to 0 after 2^32 ms,
// about 49.7 days; a difference taken in uint32_t stays right across one wrap.
uint32_t QtUiServices::TickCount() { return static_cast<uint32_t>(clock_.elapsed()); }

std::chrono::system_clock::time_point QtUiServices::Now() { return std::chrono::system_clock::now(); }

// Event handlers run inside this call, so a caller must expect its own objects to change, or its
// own code to be entered again, before it returns.
void QtUiServices::ProcessMessages() { QCoreApplication::processEvents(); }

void QtUiServices::DebugOutput(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

bool QtUiServices::ProgramResource(const std::string& name, std::string& data)
{
    // The resources are compiled into the program (src/CMakeLists.txt).
    QFile file(":/" + QString::fromStdString(name));
    // A name that does not exist returns false and leaves data alone, while a resource that exists
    // but cannot be opened raises an exception.
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) throw Exception("Failed to load resource");
    const QByteArray bytes = file.readAll();
    // The length is given explicitly, so zero bytes inside binary data are kept.
    data.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}
