#pragma once

// The two small windows of menu management: a category's body, and new list prices for the
// selected products by a rule with its preview. Neither writes; the menu notifier does.

#include "app/ekranlar/kafe/kafe_menu.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class QVBoxLayout;

namespace tarvix {

class KfDugme;
class KfGirdi;

enum class KafeFiyatKurali { yuzdeArtir, yuzdeAzalt, tutarEkle, tutarCikar, sabit };
QString kafeFiyatKuraliEtiketi(KafeFiyatKurali kural);
// The member's name, as the rule pills' keys carry it.
QString kafeFiyatKuraliAdi(KafeFiyatKurali kural);

struct KafeFiyatOnizleme {
    KafeUrun urun;
    double yeniFiyat = 0;
    std::optional<QString> neden; // why the product is skipped; none: the new price applies
};

// The rounding steps of the bulk price window, in order: 0 ("Yok"), 0.5 ("50 kr"), 1, 5, 10.
const QList<double> &kafeYuvarlamaAdimlari();

// The new price of one product: the rule's raw value, rounded to the step (halves away from
// zero) when the step is above 0, then to whole kuruş. Each rounding reads the value fixed to six
// decimals first, as the till's amounts are, so 0.125 lira is 13 kuruş.
double kafeYeniFiyat(KafeFiyatKurali kural, double fiyat, double deger, double yuvarla);
QList<KafeFiyatOnizleme> kafeFiyatOnizle(const QList<KafeUrun> &urunler, KafeFiyatKurali kural, double deger,
                                         double yuvarla);
// "N ürün atlanacak (reason; reason)." with each reason once, in first-seen order; empty when
// none is skipped.
QString kafeAtlananOzeti(const QList<KafeFiyatOnizleme> &onizlemeler);

// {"ad", "istasyon", "aktif", "qr_goster"}, or none when cancelled.
QCoro::Task<std::optional<Json>> kafeKategoriPenceresiAc(QWidget *baglam,
                                                         std::optional<KafeKategori> kategori);
// Product id → new price of the applicable previews, or none when cancelled.
QCoro::Task<std::optional<QHash<qint64, double>>> kafeTopluFiyatAc(QWidget *baglam, QList<KafeUrun> urunler);

namespace kafe {

class KategoriIcerigi : public PencereIcerigi {
    Q_OBJECT
public:
    explicit KategoriIcerigi(std::optional<KafeKategori> kategori);
    void kaydet();
    // A value changed since the window opened.
    bool kirli() const;

private:
    void kur();
    QString degerler() const;

    KfGirdi *ad_;
    KafeIstasyon istasyon_ = KafeIstasyon::mutfak;
    bool aktif_ = true;
    bool qr_ = true;
    std::optional<QString> hata_;
    QVBoxLayout *degisen_;
    QString acilis_;
};

class TopluFiyatIcerigi : public PencereIcerigi {
    Q_OBJECT
public:
    explicit TopluFiyatIcerigi(QList<KafeUrun> urunler);
    // The previews for the typed value, none while it is no value above 0.
    std::optional<QList<KafeFiyatOnizleme>> onizlemeler() const;
    void uygula();
    // The primary's label ("N ürüne uygula"), and whether any product takes the new price.
    const QString &birincilEtiket() const { return birincilEtiket_; }
    bool uygulanabilir() const { return uygulanabilir_; }
    // The rule, rounding or value changed since the window opened.
    bool kirli() const;

Q_SIGNALS:
    void birincilDegisti();

private:
    void kurallariKur();
    void onizlemeyiKur();

    QList<KafeUrun> urunler_;
    KafeFiyatKurali kural_ = KafeFiyatKurali::yuzdeArtir;
    double yuvarla_ = 1;
    QString deger_ = QStringLiteral("10");
    QVBoxLayout *kurallar_;
    QVBoxLayout *onizleme_;
    KfGirdi *degerAlani_ = nullptr;
    QString birincilEtiket_ = QStringLiteral("Uygula");
    bool uygulanabilir_ = false;
};

} // namespace kafe

} // namespace tarvix
