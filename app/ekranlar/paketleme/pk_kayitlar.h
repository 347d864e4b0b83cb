#pragma once

// The records of the packing workflow: the order opened for packing, the answers of start, product
// scan and finish, and the station summary with the company's settings and video limits. Every
// reader is lenient and never fails: a missing or odd value becomes its default, texts are trimmed.

#include "app/ekranlar/paketleme/pk_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

class Kapsayici;
struct MobileUser;

// The company's packing settings, as the server keeps them.
struct PaketlemeAyarlari {
    bool urunDogrulama = false;
    bool kameraKayit = false;
    qint64 videoSaklamaGun = 30; // 3 … 365
    bool otoIslemeAl = true;
    qint64 kotaGb = 50; // 1 … 500
    bool tekrarMusteri = true;

    static PaketlemeAyarlari fromJson(const Json &m);
    static qint64 saklamaSiniri(qint64 gun);
    static qint64 kotaSiniri(qint64 gb);
    bool operator==(const PaketlemeAyarlari &) const = default;
};

struct PaketlemeKalem {
    QString baslik{}, barkod{}, sku{}, gorsel{};
    qint64 adet = 1; // 1 when absent, unreadable or not above 0

    static PaketlemeKalem fromJson(const Json &m);
    // The barcode, else the SKU; empty when it has neither.
    QString anahtar() const { return barkod.isEmpty() ? sku : barkod; }
};

struct SiparisDurumu {
    QString ham{}, ortak{}, etiket{}, uyari{};
    bool iptal = false, iade = false, haritaVar = false;

    static SiparisDurumu fromJson(const Json &m);
};

struct OncekiPaketleme {
    QString durum{}, bitis{};

    // None unless an object with a non-empty "durum".
    static std::optional<OncekiPaketleme> oku(const Json &v);
    bool tamamlandi() const { return durum == QLatin1String("tamamlandi"); }
};

struct PaketlemeSiparis {
    QString pazaryeri{}, siparisNo{}, alici{}, kargoFirma{}, kargoTakip{}, siparisTarih{};
    bool hediyePaketi = false, yurtDisi = false;
    QString yurtDisiUlke{};
    // The scanned code first, then the server's identifiers, without blanks and repeats.
    QStringList tanimlayicilar{};
    QList<PaketlemeKalem> kalemler{};
    SiparisDurumu durum{};
    std::optional<OncekiPaketleme> onceki{};

    static PaketlemeSiparis fromJson(const Json &veri, const QString &kod);
    // Quantity per product key (lines sharing a key add up; lines without one are left out).
    PkSayac gerekliAnahtarlar() const;
    // Every line's quantity, those without a key too.
    qint64 gerekliToplam() const;
};

struct SiparisBulSonucu {
    std::optional<PaketlemeSiparis> siparis{};
    QString mesaj{}; // the not-found text, "" when found
    bool coklu = false;
};

struct BaslatSonucu {
    qint64 kayitId = 0;
    bool devam = false;
    PkSayac sayac{};
    qint64 videolarSayisi = 0;
    bool zatenTamam = false;
    QString mesaj{};

    static BaslatSonucu fromJson(const Json &veri);
};

struct UrunOkutSonucu {
    bool dogru = false, fazla = false;
    QString anahtar{};
    qint64 okutulan = 0;
    QString mesaj{};

    static UrunOkutSonucu fromJson(const Json &veri, const QString &mesaj);
};

struct IslemeAlSonucu {
    QString durum{}, mesaj{};

    static IslemeAlSonucu fromJson(const Json &m);
    bool hata() const { return durum == QLatin1String("hata"); }
};

struct BitirSonucu {
    IslemeAlSonucu islemeAl{};
};

// The company's video limits.
struct VideoSinirlari {
    qint64 tavanBayt = 2147483648LL;
    qint64 parcaBayt = 1572864;
    qint64 azamiSn = 900;
    std::optional<qint64> kullanimBayt{};
    std::optional<qint64> kotaBayt{};
    bool hazir = true;

    // kota: the summary's "kota" object, for "kullanilan_mb" when "video" has no "kullanim_bayt".
    static VideoSinirlari fromJson(const Json &video, const Json &kota = Json::object());
};

struct PaketlemeIstatistik {
    qint64 bugun = 0, ortSure = 0, sorunlu = 0;

    static PaketlemeIstatistik fromJson(const Json &m);
};

struct PaketlemeOzet {
    PaketlemeAyarlari ayarlar{};
    PaketlemeIstatistik istatistik{};
    VideoSinirlari sinirlar{};
    std::optional<bool> paketle{}, ayarYaz{}, videoIzle{}; // the server's overrides of the rights

    static PaketlemeOzet fromJson(const Json &veri);
    PaketlemeOzet ayarlarla(PaketlemeAyarlari yeni) const;
};

// The signed-in user's packing rights.
struct PaketlemeYetki {
    bool paketle = false, ayarYaz = false, videoIzle = false;

    // A user's own rights: none without a user, all for the owner and a super administrator, else
    // "packing.pack", "packing.settings" and "packing.video".
    static PaketlemeYetki kullanicidan(const MobileUser *kullanici);
    // The rights with the summary's overrides that are present.
    PaketlemeYetki ozetle(const std::optional<PaketlemeOzet> &ozet) const;
    bool operator==(const PaketlemeYetki &) const = default;
};

// The rights of the user signed in now.
PaketlemeYetki paketlemeYetki(Kapsayici &kapsayici);

} // namespace tarvix
