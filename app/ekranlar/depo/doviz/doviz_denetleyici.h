#pragma once

#include "app/ekranlar/depo/doviz/doviz_saglayici.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

class DepoDovizIstemci;
class Kapsayici;

// A typed number in the server's form: trimmed; with a "," every "." goes and the "," becomes
// the point ("1.234,5" → "1234.5"); without one it goes as typed ("1.234" stays).
QString dovizSunucuSayisi(const QString &metin);
// A decimal for editing: no decimals when whole, else at most four, "," as the point (2.5 → "2,5").
QString dovizSade(double sayi);

// What the settings card holds, as typed.
struct DovizAyarGirdisi {
    QString kurTuru;
    QString yuvarlama;
    QString marj;
    QString fren;
    struct Elle {
        QString kod;
        bool acik = false;
        QString metin;
    };
    QList<Elle> elle; // per code of the page, in its order
};
// The settings map in its order: kind, rounding, margin and brake ("0" when empty), then for each
// code whose manual rate is on "elle_<code>_aktif" "1" and "elle_<code>" with its rate (may be "").
Json dovizAyarHaritasi(const DovizAyarGirdisi &g);

// The lines under the update question: each sample's "name: old → new", then "İlk n ürün
// gösteriliyor." when there are fewer samples than products to change.
QStringList dovizGuncellemeMaddeleri(const DovizOnizleme &o);

// The currency screen without its window: the query (seeded by the route, never written back),
// the page of the query and the last one received, the 320 ms search, the busy flag and every
// action with its question, its toast and the reload after it.
class DovizDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{320};
    static inline const QString kYanitsiz =
        QStringLiteral("Sunucudan yanıt alınamadı. İşlemin sonucunu yenilenen sayfadan kontrol edin.");

    DovizDenetleyici(Kapsayici &oturum, DovizSorgusu sorgu, QWidget *baglam,
                     const FiyatArayuzu *arayuz = nullptr, QObject *ust = nullptr);
    ~DovizDenetleyici() override;

    const DovizSorgusu &sorgu() const { return sorgu_; }
    const std::optional<DovizSayfasi> &sonSayfa() const { return sonSayfa_; }
    bool yukleniyor() const;
    // The failure of the page while no earlier page is on screen.
    std::exception_ptr hata() const;
    bool mesgul() const { return mesgul_; }
    bool yazabilir() const { return sonSayfa_ && sonSayfa_->yazabilir; }
    bool aramaBekliyor() const { return arama_.isActive(); }
    // Grows with every page that arrives, so a view rebuilds only for a new one.
    int sayfaSurumu() const { return sayfaSurumu_; }

    void sorguAyarla(const DovizSorgusu &sorgu);
    void aramaDegisti(const QString &metin);
    void tazele();

    QCoro::Task<> kurYenile();
    QCoro::Task<> simdiGuncelle();
    QCoro::Task<> frenOnay();
    QCoro::Task<> otomatik(bool acik);
    QCoro::Task<> ayarKaydet(Json ayarlar);

Q_SIGNALS:
    void degisti();

private:
    using Islem = std::function<QCoro::Task<QString>(DepoDovizIstemci &)>;
    // Runs a write: busy, the toast with the server's message (or basari, else "Tamam"), the
    // reload; a failure's error box, and after a lost answer the reload too.
    QCoro::Task<> calistir(Islem islem, QString basari = {});
    void izle();
    void sayfaDegisti();

    Kapsayici &oturum_;
    QPointer<QWidget> baglam_;
    const FiyatArayuzu &arayuz_; // the price screen's questions and toasts serve here too
    DovizSorgusu sorgu_;
    QString bekleyenArama_;
    QTimer arama_;
    std::optional<DovizSayfasi> sonSayfa_;
    DovizSayfasiSaglayici::Izleme izleme_;
    QMetaObject::Connection bag_;
    bool mesgul_ = false;
    int sayfaSurumu_ = 0;
};

} // namespace tarvix
