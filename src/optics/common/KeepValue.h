#pragma once
// Puts a variable back to the value it had when the keeper was made, on
// every way out of the scope (also when an exception leaves it). Kernels
// use it for the sampling globals and settings they force for a while.
template <class T>
class TKeepValue {
public:
    explicit TKeepValue(T& var) : var_(var), kept_(var) {}
    ~TKeepValue() { var_ = kept_; }
    TKeepValue(const TKeepValue&) = delete;
    TKeepValue& operator=(const TKeepValue&) = delete;

private:
    T& var_;
    T kept_;
};
