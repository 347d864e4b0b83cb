#pragma once

// The state behind the menu management screen: the management menu (passive items included), the
// chosen category, the product filter and selection, and every menu write of the screen. The
// windows return drafts; only this notifier writes, each write once through kafeYaz, and reads
// the menu again where the write changed more than it can show locally.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_menu.h"
#include "app/ekranlar/kafe/kafe_urun_taslagi.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;
class KafeIstemci;

enum class KafeMenuDurumSuzgeci { tumu, aktif, pasif };
enum class KafeMenuQrSuzgeci { tumu, qrda, qrDisi };

// A product has a recipe: stock type recipe, or at least one recipe component.
bool kafeReceteli(const KafeUrun &urun);

// The product list's filter; equal when all six fields are.
struct KafeMenuSuzgec {
    QString arama{};
    KafeMenuDurumSuzgeci durum = KafeMenuDurumSuzgeci::tumu;
    KafeMenuQrSuzgeci qr = KafeMenuQrSuzgeci::tumu;
    bool gorselsiz = false;
    bool receteli = false;
    std::optional<KafeIstasyon> istasyon{};

    // The search key of arama is empty or inside that of the name, description or category name.
    bool aramaUyar(const KafeUrun &urun, const QString &kategoriAdi) const;
    bool uyar(const KafeUrun &urun, const QString &kategoriAdi) const;
    bool bos() const;
    bool operator==(const KafeMenuSuzgec &) const = default;
};

// What a bulk run did: one line per failed product ("name: message") in the order written, and
// how many were written.
struct KafeTopluSonuc {
    QStringList hatalar;
    int tamam = 0;
};

struct KafeMenuYonetimDurumu {
    std::optional<KafeMenu> menu;
    bool yukleniyor = true;
    std::optional<KafeHata> hata;
    qint64 kategoriId = 0; // 0: all products
    bool islemde = false;
    KafeMenuSuzgec suzgec;
    QSet<qint64> secili;
    QString ilerleme; // "done/total" during a bulk run, else empty

    // The chosen category's products in menu order (all for 0); empty without a menu.
    QList<KafeUrun> urunler() const;
    // Those of urunler that pass the filter, same order.
    QList<KafeUrun> gorunenler() const;
    // The selected products of the whole menu, in menu order.
    QList<KafeUrun> seciliUrunler() const;
    // The name of the product's category, "" when the menu lists none.
    QString kategoriAdi(const KafeUrun &urun) const;
};

class KafeMenuYonetim : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    struct Ortam {
        KafeIstemci &istemci;
        KafeYoklamaAyari zamanlar{};
        YazmaAkisiTemeli::Bekleme bekleme{}; // the pause before the one retry; a real timer when none
        bool ilkYukleme = true;              // load right after building
    };

    // The session's notifier: it starts over when another user or company signs in.
    explicit KafeMenuYonetim(Kapsayici &oturum);
    explicit KafeMenuYonetim(Ortam ortam, QObject *ust = nullptr);
    ~KafeMenuYonetim() override;

    const KafeMenuYonetimDurumu &durum() const { return durum_; }
    // Another user or company: everything starts over, and whatever of the old one is still
    // running changes nothing and sends nothing more.
    void yenidenKur() { kur(); }

    QCoro::Task<> yukle();
    // Product, then recipe, then picture; the warnings of the last two, or none. Only a failed
    // product write throws.
    QCoro::Task<std::optional<QString>> urunKaydet(std::optional<qint64> id, KafeUrunTaslagi taslak);
    QCoro::Task<> kategoriKaydet(std::optional<qint64> id, Json govde);
    const KafeMenuYonetimDurumu &kategoriSec(qint64 kategoriId);
    QCoro::Task<> sirala(QString tur, QList<qint64> idler);
    QCoro::Task<> kategoriSil(qint64 kategoriId);
    QCoro::Task<> urunDurum(KafeUrun urun, std::optional<bool> aktif, std::optional<bool> qr);
    QCoro::Task<> urunSil(qint64 urunId);
    const KafeMenuYonetimDurumu &secimDegistir(qint64 urunId, bool secili);
    const KafeMenuYonetimDurumu &tumunuSec(bool sec);
    const KafeMenuYonetimDurumu &secimiTemizle();
    const KafeMenuYonetimDurumu &suzgecle(KafeMenuSuzgec suzgec);
    QCoro::Task<KafeTopluSonuc> topluFiyat(QHash<qint64, double> fiyatlar);
    QCoro::Task<KafeTopluSonuc> topluDurum(QList<KafeUrun> urunler, std::optional<bool> aktif,
                                           std::optional<bool> qr);

    // The held order with ids placed by their index in idler (absent ones last).
    static KafeMenu siralanmis(const KafeMenu &menu, const QString &tur, const QList<qint64> &idler);

Q_SIGNALS:
    void degisti();

private:
    // An uncertain write kept so that the same content goes again under the same request id.
    struct BelirsizYazma {
        QString anahtar; // what was written, as text
        QString istekId;
    };

    void kur();
    bool canli(quint64 kurulum) const { return kurulum == kurulum_; }
    void yaz(KafeMenuYonetimDurumu durum);
    // One guarded write: islemde around it, kafeYaz with the cafe's retry pause.
    template <class T>
    QCoro::Task<T> korumaliYaz(std::function<QCoro::Task<T>(QString)> eylem,
                               std::optional<QString> istekId = {});
    QCoro::Task<KafeTopluSonuc> toplu(QList<KafeUrun> urunler, std::function<QCoro::Task<>(KafeUrun)> islem);
    QCoro::Task<> fiyatYaz(qint64 urunId, double fiyat);
    void durumuYansit(const QSet<qint64> &idler, std::optional<bool> aktif, std::optional<bool> qr);
    // The id to send for this content: the kept one when the last such write was uncertain.
    std::optional<QString> belirsizId(const QString &anahtar) const;
    void belirsizAyarla(const QString &anahtar, const QString &istekId, const std::exception_ptr &hata);

    Ortam ortam_;
    KafeMenuYonetimDurumu durum_;
    quint64 kurulum_ = 0;
    std::optional<KafeOturum> oturum_;
    QList<BelirsizYazma> belirsizler_;
};

KafeMenuYonetim &kafeMenuYonetimProvider(Kapsayici &oturum);

} // namespace tarvix
