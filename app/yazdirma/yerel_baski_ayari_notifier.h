#pragma once

#include "app/yazdirma/yerel_baski_ayari.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

// This computer's label-printing setting, read once at first use from "etiket_yazici.json" in
// the application-data folder. A file without a valid installation id gets a new one at once,
// stored in the background. Changes are published at once and stored in the order they were
// made: one writer, each write replacing the whole file only once it is on disk.
class YerelBaskiAyariNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kDosyaAdi = "etiket_yazici.json";

    static std::unique_ptr<YerelBaskiAyariNotifier> olustur(Kapsayici &kapsayici);

    // Reads the file in klasor (tests, tools; the program's is the application-data folder).
    explicit YerelBaskiAyariNotifier(QString klasor, QObject *ust = nullptr);
    ~YerelBaskiAyariNotifier() override;

    const YerelBaskiAyari &deger() const { return ayar_; }
    QString dosyaYolu() const { return dosyaYolu_; }

    // Changes the given fields; a result equal to the current setting changes and writes
    // nothing. Ends when the file has been written; a failed write throws std::runtime_error
    // (the new values stay in memory for this run).
    QCoro::Task<> ayarla(std::optional<bool> aktif = {}, std::optional<int> kopya = {},
                         std::optional<QString> yazici = {});

    // A new version-4 UUID in lower case, from the system's secure random source.
    static QString yeniGuid();

Q_SIGNALS:
    void degisti(const YerelBaskiAyari &ayar);

private:
    QString dosyaYolu_;
    YerelBaskiAyari ayar_;
    // One thread: the writes reach the disk one at a time, in the order they were asked for.
    QThreadPool yazmaKuyrugu_;

    YerelBaskiAyari oku() const;
    QCoro::Task<> kaydet(YerelBaskiAyari ayar);
};

YerelBaskiAyariNotifier &yerelBaskiAyariProvider(Kapsayici &kapsayici);
// This computer's device key, from the setting's installation id (a change of printer or copies
// leaves it as it is).
QString cihazAnahtariProvider(Kapsayici &kapsayici);

// The computer's name for the device key: the host name, trimmed, else "Bilgisayar". Found once
// per process.
QString makineAdi();
// The name a given host name gives (makineAdi's rule, for tests).
QString makineAdiBul(const QString &hostAdi);
// The device key by which the server tells this firm's computers apart: the computer name,
// " · " and the installation id (the name alone without an id); its last 150 characters when
// longer, so the id survives.
QString cihazAnahtari(const QString &kurulumId);
QString cihazAnahtari(const QString &makine, const QString &kurulumId);

} // namespace tarvix
