#pragma once

// The web store's promotions: basket campaigns, timed product discounts and coupons with their
// figures in the store's orders, read in one answer ("/eticaret/kampanya"), and the two writes the
// desktop offers (a campaign or discount stopped for good, a coupon switched off or on), both form
// posts to "/eticaret/kampanya/durdur" under the request id they are given. The records are
// immutable and read leniently (never fail). The store being unreachable for the figures or the
// coupons comes inside a good answer ("rapor_hata", "kupon_hata").

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class EtAktarim;
class Kapsayici;

// The figures of one campaign, discount or coupon in the store's orders (all zeros without any).
struct KmpRapor {
    qint64 siparis = 0;
    double adet = 0;
    double indirim = 0;
    double ciro = 0;
    double sepetOrt = 0;

    static KmpRapor json(const Json &v);
};

struct KmpKampanya {
    qint64 id = 0;
    QString ad{}, tur{}, turAd{}, kural{}, kapsam{}, kapsamAdlar{}, hedef{}, rozet{};
    QString baslangic{}, bitis{}, zaman{}, siteDurum{}, siteHata{}, sart{};
    KmpRapor rapor{};

    // Live or scheduled.
    bool acik() const;
    QString kapsamYazi() const;
    static KmpKampanya json(const Json &m);
};

struct KmpIndirim {
    qint64 id = 0;
    QString ad{}, degerYazi{}, baslangic{}, bitis{}, durum{}, sonHata{};
    qint64 urunSayisi = 0, uygulanan = 0, hatali = 0;
    KmpRapor rapor{};

    bool acik() const;
    static KmpIndirim json(const Json &m);
};

struct KmpKupon {
    qint64 id = 0;
    QString kod{}, baslik{}, tur{};
    double deger = 0, altLimit = 0;
    QString baslangic{}, bitis{};
    qint64 adet = 0;
    bool sinirsiz = false;
    bool durum = false; // active
    qint64 kullanildi = 0;
    QString kapsam{}, kapsamAdlar{}, hedef{};
    qint64 kisiLimit = 0;
    bool birlikte = false;
    KmpRapor rapor{};

    // A percentage ("tur" "1"), else an amount.
    bool oran() const;
    static KmpKupon json(const Json &m);
};

struct KmpDurum {
    QString raporHata{}, kuponHata{};
    QList<KmpKampanya> kampanyalar{};
    QList<KmpIndirim> indirimler{};
    QList<KmpKupon> kuponlar{};

    // From the envelope's "data"; anything but an object gives the empty answer.
    static KmpDurum json(const Json &veri);
};

class KampanyaIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYol = QStringLiteral("/eticaret/kampanya");
    static inline const QString kDurdurYolu = QStringLiteral("/eticaret/kampanya/durdur");

    explicit KampanyaIstemci(Kapsayici &oturum);
    explicit KampanyaIstemci(const EtAktarim &aktarim);

    QCoro::Task<KmpDurum> durum() const;

    // The form bodies of the writes, in the server's order; a value as its text, a flag as
    // "true"/"false". Kept as the pending record's body, an object of texts.
    static Json durdurFormu(const QString &tur, qint64 id);
    static Json kuponFormu(const KmpKupon &kupon, bool durum);
    // Posts such a body as a form under the request id (60 s): the accepted envelope.
    QCoro::Task<Json> yaz(Json form, QString kimlik) const;

    // The writes, each the server's message or its own fixed text.
    QCoro::Task<QString> durdur(QString tur, qint64 id, QString kimlik) const;
    QCoro::Task<QString> kuponDurum(KmpKupon kupon, bool durum, QString kimlik) const;
    // The fixed texts when the server's message is empty.
    static QString durdurMesaji(const Json &zarf);
    static QString kuponMesaji(const Json &zarf, bool durum);

private:
    const EtAktarim *aktarim_;
};

KampanyaIstemci &kampanyaIstemciProvider(Kapsayici &oturum);

// The whole answer every campaigns screen watches (key 0), retried as the module's screen-wide
// reads are; reloaded after every write and on refresh.
TARVIX_OTURUM_SAGLAYICISI(KampanyaDurumSaglayici, kampanyaDurumProvider, SaglayiciAilesi<int, KmpDurum>);

} // namespace tarvix
