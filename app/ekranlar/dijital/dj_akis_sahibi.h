#pragma once

class QObject;

namespace tarvix {

// The parent of a window's write flows, which may outlive the window: the window's end deletes
// it with its flows unless it was handed over first (devret), to whoever settles them after.
class DjAkisSahibi {
public:
    DjAkisSahibi();
    ~DjAkisSahibi();
    DjAkisSahibi(const DjAkisSahibi &) = delete;
    DjAkisSahibi &operator=(const DjAkisSahibi &) = delete;

    QObject *nesne() const { return nesne_; }
    // From now on the caller's; the flows still go under nesne().
    QObject *devret();

private:
    QObject *nesne_;
    bool bende_ = true;
};

} // namespace tarvix
