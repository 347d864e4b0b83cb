#pragma once

// The two table windows of the halls screen: one table (new or edited) and many tables at once.
// They only gather and check their input and close with it; the screen hands it to the notifier.
// They open as editors (formKutusuAc): Ctrl+S saves, and input changed since they opened is asked
// about before "Vazgeç" or Esc drop it.

#include "app/ekranlar/kafe/kafe_masa.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class KfDugme;
class KfGirdi;
class KfHap;
class KfRozet;
class KfYazi;

struct KafeMasaGirdisi {
    QString ad{}, kod{};
    qint64 kapasite = 0;
    bool operator==(const KafeMasaGirdisi &) const = default;
};

struct KafeTopluMasaGirdisi {
    int adet = 0;
    QString onek{};
    int baslangic = 1;
    int kapasite = 4;
    bool operator==(const KafeTopluMasaGirdisi &) const = default;
};

namespace kafe {

// The table window's fields: name (Enter saves), code (Enter does nothing), capacity with its
// pills (Enter saves); "Kapasite 1-200 kişi olmalı." with a hyphen, as the server words it.
class MasaPenceresi : public QWidget {
    Q_OBJECT
public:
    MasaPenceresi(std::optional<KafeMasa> masa, qint64 sonrakiNo, QWidget *ust = nullptr);
    ~MasaPenceresi() override;

    // The checked input, or none with the error shown.
    std::optional<KafeMasaGirdisi> kaydet();
    // Closes its dialog with the input when it passes the checks.
    void kaydetVeKapat();
    const QString &hata() const { return hata_; }
    QList<QWidget *> dugmeler() const { return dugmeler_; }
    KfGirdi *adAlani() const { return ad_; }
    KfGirdi *kodAlani() const { return kod_; }
    KfGirdi *kapasiteAlani() const { return kapasite_; }

private:
    void haplariYenile();
    KfGirdi *ad_;
    KfGirdi *kod_;
    KfGirdi *kapasite_;
    QList<KfHap *> haplar_;
    KfYazi *hataYazisi_;
    QString hata_;
    QList<QWidget *> dugmeler_;
    QList<QPointer<QWidget>> izler_; // deleted with the window unless a frame took them
};

} // namespace kafe

// The bulk window's fields and preview: count (1–50, an en dash as the limit says), prefix with its
// pills, start number and capacity; the preview shows at most 8 names and "… n masa daha".
class KafeTopluMasaPenceresi : public QWidget {
    Q_OBJECT
public:
    KafeTopluMasaPenceresi(qint64 baslangic, QString salonAdi, std::function<qint64(QString)> sonrakiNo,
                           QWidget *ust = nullptr);
    ~KafeTopluMasaPenceresi() override;

    std::optional<KafeTopluMasaGirdisi> kaydet();
    // Closes its dialog with the input when it passes the checks.
    void kaydetVeKapat();
    const QString &hata() const { return hata_; }
    QList<QWidget *> dugmeler() const { return dugmeler_; }
    // The preview's summary line and its name badges.
    QString ozet() const;
    QStringList rozetler() const;
    KfGirdi *adetAlani() const { return adet_; }
    KfGirdi *onekAlani() const { return onek_; }
    KfGirdi *baslangicAlani() const { return baslangic_; }
    KfGirdi *kapasiteAlani() const { return kapasite_; }
    QList<KfHap *> onekHaplari() const { return onekHaplari_; }

private:
    void yenile();
    std::function<qint64(QString)> sonrakiNo_;
    KfGirdi *adet_;
    KfGirdi *onek_;
    KfGirdi *baslangic_;
    KfGirdi *kapasite_;
    QList<KfHap *> adetHaplari_, kapasiteHaplari_, onekHaplari_;
    KfYazi *ozetYazisi_ = nullptr;
    QWidget *rozetKutusu_ = nullptr;
    KfYazi *hataYazisi_;
    QString hata_;
    QList<QWidget *> dugmeler_;
    QList<QPointer<QWidget>> izler_; // deleted with the window unless a frame took them
};

// The footer buttons the dialog frame never took over (a window built on its own).
QList<QPointer<QWidget>> kafeDugmeIzleri(const QList<QWidget *> &dugmeler);
void kafeSahipsizleriSil(const QList<QPointer<QWidget>> &dugmeler);

// A field's whole number: the trimmed text as a decimal integer with an optional sign.
std::optional<qint64> kafeTamSayi(const QString &metin);

QCoro::Task<std::optional<KafeMasaGirdisi>> kafeMasaPenceresiAc(QWidget *baglam, std::optional<KafeMasa> masa,
                                                                qint64 sonrakiNo, QString salonAdi);
QCoro::Task<std::optional<KafeTopluMasaGirdisi>>
kafeTopluMasaPenceresiAc(QWidget *baglam, qint64 baslangic, QString salonAdi,
                         std::function<qint64(QString)> sonrakiNo);

} // namespace tarvix
