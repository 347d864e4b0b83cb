#pragma once

// The packing settings dialog's logic without its window: the working copies of the company's
// and this station's settings, the write right, the checks and the save (only the company fields
// that changed are sent; nothing at all when none did).

#include "app/ekranlar/paketleme/istasyon_ayari.h"
#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_kayitlar.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxFormDurumu;

// The company fields of yeni that differ from eski; none when nothing differs.
std::optional<PaketlemeAyarDegisimi> ayarFarki(const PaketlemeAyarlari &eski, const PaketlemeAyarlari &yeni);
// Whether a quality tile is supported by the measured height (every tile without one).
bool kaliteDestekli(VideoKalitesi k, std::optional<qint64> enBuyukYukseklik);
// The line about the measurement, and whether it warns.
std::pair<QString, bool> olcumSatiri(VideoKalitesi kalite, const std::optional<KameraBilgisi> &olcum);

class PaketlemeAyarDenetleyici : public QObject {
    Q_OBJECT
public:
    using FirmaKaydedici = std::function<QCoro::Task<PaketlemeAyarlari>(PaketlemeAyarDegisimi)>;
    using IstasyonKaydedici = std::function<void(const IstasyonAyari &)>;

    PaketlemeAyarDenetleyici(QStringList kameralar, PaketlemeOzet ozet, IstasyonAyari istasyon,
                             bool yazabilir, FirmaKaydedici firmaKaydet, IstasyonKaydedici istasyonKaydet,
                             QObject *ust = nullptr);

    const PaketlemeAyarlari &firma() const { return firma_; }
    const IstasyonAyari &istasyon() const { return istasyon_; }
    const PaketlemeOzet &ozet() const { return ozet_; }
    const QStringList &kameralar() const { return kameralar_; }
    bool yazabilir() const { return yazabilir_; }
    // A save runs (on the state it was given): the copies take no edit meanwhile.
    bool mesgul() const;
    const QString &hata() const { return hata_; }
    // A refusal's field errors by the body's keys ("video_saklama_gun", "kota_gb"), each shown
    // under its field; hata() then says only what no field takes.
    const QList<std::pair<QString, QString>> &alanHatalari() const { return alanHatalari_; }
    const QString &gunMetni() const { return gun_; }
    const QString &kotaMetni() const { return kota_; }

    void firmaAyarla(PaketlemeAyarlari a);
    void istasyonAyarla(IstasyonAyari a);
    void gunAyarla(QString metin);
    void kotaAyarla(QString metin);
    // The camera the measurement belongs to: the chosen one when listed, else the first.
    QString olculenKamera() const;
    std::optional<KameraBilgisi> olcum() const;

    // The company's settings as the server returned them, or none when nothing was sent; the
    // editors' one save on durum (busy while it runs, nothing while a save runs). Throws nothing:
    // a failure stays as hata() and the result is none with basarili() false.
    QCoro::Task<std::optional<PaketlemeAyarlari>> kaydet(DpxFormDurumu &durum);
    bool basarili() const { return basarili_; }

Q_SIGNALS:
    void degisti();

private:
    // The write of a save: the changed company fields (none: nothing sent), then the station's.
    QCoro::Task<std::optional<std::optional<PaketlemeAyarlari>>>
    yaz(std::optional<PaketlemeAyarDegisimi> fark);

    QStringList kameralar_;
    PaketlemeOzet ozet_;
    PaketlemeAyarlari firma_;
    IstasyonAyari istasyon_;
    bool yazabilir_;
    FirmaKaydedici firmaKaydet_;
    IstasyonKaydedici istasyonKaydet_;
    QString gun_, kota_;
    QPointer<DpxFormDurumu> kayit_;
    bool basarili_ = false;
    QString hata_;
    QList<std::pair<QString, QString>> alanHatalari_;
};

} // namespace tarvix
