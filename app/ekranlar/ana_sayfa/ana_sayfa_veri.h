#pragma once

// The home dashboard's one read, GET "/dashboard/ana-sayfa": the user's first name, the month's
// figures, the sales channels, the four stock warning lists and the user's shortcuts. The records
// are read leniently (a wrongly typed scalar never fails); only a list of the wrong kind fails
// the whole load, as an answer the dashboard cannot lay out.

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QList>
#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;

namespace ana_sayfa {
// A number without its fraction (toward zero); any other value as text, a whole decimal number
// with blanks around it allowed; anything else 0.
qint64 _i(const Json &j);
// A number as it is; any other value as text with a decimal point; anything else 0.
double _d(const Json &j);
// 1234.5 → "1.234,50 ₺".
QString _tl(double tutar);
} // namespace ana_sayfa

struct AnaFinans {
    double ciro = 0, kesilen = 0, masraf = 0, stokDeger = 0;
    qint64 ciroAdet = 0, masrafAdet = 0, masrafManuelAdet = 0;

    static AnaFinans json(const Json &m);
};

struct AnaKanal {
    QString kod{};
    qint64 bugun = 0, bekleyen = 0, bekleyenKritik = 0, son30 = 0;
    // None when absent or null; an empty text means never synchronised.
    std::optional<QString> sonSync{};

    static AnaKanal json(const Json &m);
};

struct AnaStokUrun {
    qint64 id = 0;
    QString ad{}, kod{}, birim{}, gorsel{};
    double mevcutMiktar = 0;

    static AnaStokUrun json(const Json &m);
};

struct AnaKisayol {
    QString baslik{}, ikon{}, renk{}, metinRenk{}, linkTur{}, hedef{}, url{};
    QString genislik = QStringLiteral("md");
    // A route inside the application.
    bool ic = false;

    static AnaKisayol json(const Json &m);
};

struct AnaSayfaVerisi {
    QString kullaniciAd;
    AnaFinans finans;
    // The server sends the month's money only to users who may see it: without "finans" the
    // screen shows no money tiles rather than zeros.
    bool finansVar = false;
    // Likewise the stock warnings go only to the warehouse's users: without them no stock card
    // says that nothing ran out.
    bool stokVar = false;
    bool eticaretAktif = false;
    // By channel code; a later item with the same code replaces the earlier one.
    QMap<QString, AnaKanal> kanallar;
    QString kargoHedef = QStringLiteral("/eticaret/siparisler");
    QList<AnaStokUrun> etYok, etAz, dpYok, dpAz;
    QList<AnaKisayol> kisayollar;

    // Throws AnaSayfaHata when one of the lists is of another kind.
    static AnaSayfaVerisi json(const Json &m);
    bool operator==(const AnaSayfaVerisi &) const;
};

class AnaSayfaHata : public ModulHatasi {
public:
    static inline const QString kAlinamadi = QStringLiteral("Ana sayfa verisi alınamadı.");
    static inline const QString kDesteklenmiyor =
        QStringLiteral("Sunucu bu ana sayfayı henüz desteklemiyor.");
    static inline const QString kOkunamadi = QStringLiteral("Ana sayfa verisi okunamadı.");

    explicit AnaSayfaHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}
    static const ModulHataKurallari &kurallar();
};

// The text the error view shows for a failure.
QString anaSayfaHataMetni(const std::exception_ptr &hata);

// The dashboard's thin client over the module transport. Only a 200 whose body is an object,
// whose "success" is not false and whose "data" is an object is accepted.
class AnaSayfaIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit AnaSayfaIstemci(Kapsayici &oturum);
    explicit AnaSayfaIstemci(HttpClient &client);

    QCoro::Task<AnaSayfaVerisi> oku() const;

private:
    ModulAktarim aktarim_;
};

// The dashboard's data for the session (key 0): dropped as soon as no screen watches it, so
// every visit loads afresh. No retries of its own: the screen's timer tries again.
TARVIX_OTURUM_SAGLAYICISI(AnaSayfaSaglayici, anaSayfaProvider, SaglayiciAilesi<int, AnaSayfaVerisi>);

} // namespace tarvix
