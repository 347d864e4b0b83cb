#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace tarvix::test {

// A fresh, empty set of per-user folders for one test. While it lives, XDG_DATA_HOME,
// XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_STATE_HOME, TMPDIR and XDG_RUNTIME_DIR (mode 0700) point
// into a temporary folder, so the program's data, settings and temporary files land there and
// nothing of the user's own is read or touched. The previous values come back on destruction
// and the folder is removed. Instances nest; destroy them in reverse order of creation.
class GeciciVeriKlasoru {
public:
    GeciciVeriKlasoru();
    ~GeciciVeriKlasoru();
    GeciciVeriKlasoru(const GeciciVeriKlasoru &) = delete;
    GeciciVeriKlasoru &operator=(const GeciciVeriKlasoru &) = delete;

    bool gecerli() const { return dizin_.isValid(); }
    QString yol() const { return dizin_.path(); }
    // The program's application-data folder ("…/Tarvix" under the data home). Not created:
    // the program makes it on first use.
    QString veriKlasoru() const { return veriKlasoru_; }
    // Writes a file under the application-data folder (creating folders); returns its path,
    // empty on failure.
    QString veriDosyasiYaz(const QString &goreliYol, const QByteArray &icerik) const;

private:
    struct EskiDeger {
        const char *ad;
        bool vardi;
        QByteArray deger;
    };

    QTemporaryDir dizin_;
    QList<EskiDeger> eskiDegerler_;
    QString veriKlasoru_;
};

} // namespace tarvix::test
