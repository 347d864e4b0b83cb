#pragma once

#include "app/ekranlar/depo/doviz/doviz_saglayici.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QPointer>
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

// The currency screen without its window, on the paged list over the session's family: the query
// (seeded by the route, never written back), the page of the query and the last one received, the
// 320 ms search, the action lock and every action with its question, its toast and the reload
// after it.
class DovizDenetleyici : public SayfaliListe<DovizSorgusu, DovizSayfasi> {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{320};
    static inline const QString kYanitsiz =
        QStringLiteral("Sunucudan yanıt alınamadı. İşlemin sonucunu yenilenen sayfadan kontrol edin.");

    DovizDenetleyici(Kapsayici &oturum, DovizSorgusu sorgu, QWidget *baglam,
                     const FiyatArayuzu *arayuz = nullptr, QObject *ust = nullptr);
    ~DovizDenetleyici() override;

    bool yazabilir() const { return sonSayfa() && sonSayfa()->yazabilir; }
    // Grows with every page that arrives, so a view rebuilds only for a new one.
    int sayfaSurumu() const { return sayfaSurumu_; }

    void sorguAyarla(const DovizSorgusu &sorgu) { filtrele(sorgu); }

    QCoro::Task<> kurYenile();
    QCoro::Task<> simdiGuncelle();
    QCoro::Task<> frenOnay();
    QCoro::Task<> otomatik(bool acik);
    QCoro::Task<> ayarKaydet(Json ayarlar);

protected:
    DovizSorgusu aramayla(const DovizSorgusu &s, const QString &metin) const override {
        return s.kopya(1, {.q = metin});
    }
    DovizSorgusu sayfayla(const DovizSorgusu &s, int sayfa) const override { return s.kopya(sayfa); }
    void sayfaGeldi() override { ++sayfaSurumu_; }

private:
    using Islem = std::function<QCoro::Task<QString>(DepoDovizIstemci &)>;
    // Runs a write: busy, the toast with the server's message (or basari, else "Tamam"), the
    // reload; a failure's error box, and after a lost answer the reload too.
    QCoro::Task<> calistir(Islem islem, QString basari = {});

    Kapsayici &oturum_;
    QPointer<QWidget> baglam_;
    const FiyatArayuzu &arayuz_; // the price screen's questions and toasts serve here too
    int sayfaSurumu_ = 0;
};

} // namespace tarvix
