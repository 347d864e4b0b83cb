// The stand-in's product feedback (moduller/geri_bildirim): the demo company's feedback records
// with their short threads, made once from a fixed seed on the first request, days counted back
// from the stand-in's clock. The owner (demo@) sees the company's records ("firma_kapsami" true),
// anyone else only their own.
//
// GET "/geri-bildirim" (durum): {"kayitlar", "durumlar", "firma_kapsami"}; GET "/geri-bildirim/<id>":
// {"kayit", "mesajlar"} (reading marks the team's replies read); POST "/geri-bildirim/<id>/mesaj"
// {"mesaj"}; POST "/geri-bildirim/gonder" (multipart: "tur", "baslik", "aciklama", "sayfa_basligi",
// "istemci_bilgi", optional picture "goruntu"): {"id", "ticket_no"}. Every write once per
// "X-Istek-Kimligi" (tekrarsizYaz).
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_yanit.h"

#include <QDateTime>

#include <memory>
#include <vector>

namespace tarvix::demo::geri_bildirim {

namespace {

// Keeps the feedback records in one in-memory Durum that kaydet creates and the route handlers
// share through a shared_ptr. sar wraps a handler so that uret has filled the records before it
// runs, and tekrarsiz adds the repeat check for the writes. gorur decides per record whether the
// caller may see it, and bul applies that to the id in the path. Seeded and sent records take
// their ids from the same counter.
const TekrarKurali kIstekler{.belge = QStringLiteral("geri_bildirim/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

constexpr qint64 kSahip = 1;
constexpr qint64 kDepocu = 8;

struct Mesaj {
    bool kullanici = true; // the company's side; else the maker's team
    QString ad;
    QString metin;
    QDateTime zaman;
    bool okunmadi = false;
};

struct Kayit {
    qint64 id = 0;
    qint64 gonderenId = 0;
    QString gonderen;
    QString tur;
    QString baslik;
    QString aciklama;
    QString durum;
    QDateTime olusma;
    bool goruntu = false;
    std::vector<Mesaj> mesajlar;

    int okunmamis() const {
        int n = 0;
        for (const Mesaj &m : mesajlar)
            n += !m.kullanici && m.okunmadi ? 1 : 0;
        return n;
    }
};

struct Durum {
    DemoSunucu *sunucu = nullptr;
    int sayi = 40;
    bool hazir = false;
    std::vector<Kayit> kayitlar;
    // Both uret and gonder take ids from here and count up, so ids are unique, start at 1 and
    // leave 0 free to match nothing in bul.
    qint64 sonraki = 1;
};
using D = std::shared_ptr<Durum>;

// The order matters to uret, which picks a state by i % 6: moving an entry changes the seeded
// records, and the 6 has to follow the number of entries.
const std::pair<const char *, const char *> kDurumlar[] = {
    {"yeni", "Yeni"},       {"inceleniyor", "İnceleniyor"}, {"planlandi", "Planlandı"},
    {"cozuldu", "Çözüldü"}, {"reddedildi", "Reddedildi"},   {"kapatildi", "Kapatıldı"}};
const std::pair<const char *, const char *> kTurler[] = {
    {"oneri", "Öneri"}, {"hata", "Hata"}, {"sikayet", "Şikâyet"}, {"iyilestirme", "İyileştirme"}};

// A value missing from the table comes back unchanged, so a tur that gonder stored as sent is
// shown by its raw text.
QString etiket(const auto &tablo, const QString &deger) {
    for (const auto &[d, e] : tablo)
        if (deger == QLatin1String(d))
            return QString::fromUtf8(e);
    return deger;
}

std::string s8(const QString &t) {
    return t.toStdString();
}

std::string zaman(const QDateTime &z) {
    return s8(z.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Pads to five digits and does not cut longer ids: 7 becomes GB-00007 and 123456 becomes
// GB-123456.
QString no(qint64 id) {
    return QStringLiteral("GB-%1").arg(id, 5, 10, QLatin1Char('0'));
}

// Fills the records on the first call and returns at once on later ones. The draws share one
// running seed, so the order of the sayi calls matters: an extra draw in the loop changes the
// values drawn after it.
void uret(Durum &d) {
    if (d.hazir)
        return;
    d.hazir = true;
    static const char *const basliklar[] = {"Stok raporunu Excel'e aktarma",
                                            "Fatura listesinde tarih süzgeci sıfırlanıyor",
                                            "Kargo etiketinde adres kesiliyor",
                                            "Kasada barkod okununca ses gelsin",
                                            "Pazaryeri siparişleri geç düşüyor",
                                            "Cari ekstresine not alanı",
                                            "Menüde arama yavaş",
                                            "Teklif PDF'inde logo bulanık",
                                            "Personel izin takvimi renkleri",
                                            "Destek yanıtları e-postaya gelmiyor"};
    static const char *const yanitlar[] = {
        "Teşekkürler, ekibimize ilettik.", "Bir sonraki sürümde düzeltiyoruz.",
        "Ekran görüntüsü gönderebilir misiniz?", "Bu öneri planımıza alındı."};
    quint32 tohum = 20260304;
    // A linear congruential step that relies on quint32 wrapping. The upper 16 bits are used
    // because the low bits of such a generator repeat in short cycles. The result lies between 0
    // and n - 1, so n must not be 0.
    const auto sayi = [&tohum](quint32 n) {
        tohum = tohum * 1103515245u + 12345u;
        return (tohum >> 16) % n;
    };
    const QDateTime simdi = demoSimdi();
    for (int i = 0; i < d.sayi; ++i) {
        Kayit k;
        k.id = d.sonraki++;
        const bool sahibin = i % 3 != 0;
        k.gonderenId = sahibin ? kSahip : kDepocu;
        k.gonderen = sahibin ? QStringLiteral("Demo Kullanıcı") : QStringLiteral("Depo Sorumlusu");
        k.tur = QString::fromLatin1(kTurler[sayi(4)].first);
        k.baslik = QString::fromUtf8(basliklar[i % 10]);
        k.aciklama = QStringLiteral("Ayrıntı: %1. kayıt, demo verisi.").arg(i + 1);
        k.durum = QString::fromLatin1(kDurumlar[i % 6].first);
        // The age in hours is 6 + 11i plus 0 to 8, so i = 2 gives 28 to 36. The fixed 6 matters
        // for the thread below: at most twelve messages at half-hour steps end 6 hours after
        // creation, so none lies in the future.
        k.olusma = simdi.addSecs(-qint64(3600) * (6 + i * 11 + sayi(9)));
        k.goruntu = sayi(4) == 0;
        const int mesaj = 1 + int(sayi(12));
        for (int m = 0; m < mesaj; ++m) {
            const bool kullanici = m % 2 == 0;
            // Even m is the user and odd m the team. A reply is unread if it closes the thread and
            // i % 4 is 1: i = 1 with four messages leaves m = 3 unread, while with three the user
            // has the last word and nothing is unread.
            k.mesajlar.push_back({.kullanici = kullanici,
                                  .ad = kullanici
                                            ? k.gonderen
                                            : (m % 4 == 1 ? QStringLiteral("Tarvix Ürün Ekibi") : QString()),
                                  .metin = kullanici ? QStringLiteral("Ek bilgi %1").arg(m / 2 + 1)
                                                     : QString::fromUtf8(yanitlar[m % 4]),
                                  .zaman = k.olusma.addSecs(qint64(1800) * (m + 1)),
                                  .okunmadi = !kullanici && m == mesaj - 1 && i % 4 == 1});
        }
        d.kayitlar.push_back(std::move(k));
    }
}

bool sahip(const DemoIstek &i) {
    return i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
}

bool gorur(const Kayit &k, const DemoIstek &i) {
    return sahip(i) || (i.kullaniciId && k.gonderenId == *i.kullaniciId);
}

QString kullaniciAdi(const DemoIstek &i) {
    return i.kullanici.is_object() ? QString::fromStdString(i.kullanici.value("name", std::string()))
                                   : QString();
}

Json kayitJson(const Kayit &k, const DemoIstek &i) {
    // The owner also gets other people's records; their unread count is sent as 0, since those
    // replies wait for the sender.
    const bool kendi = i.kullaniciId && k.gonderenId == *i.kullaniciId;
    return {{"id", k.id},
            {"okunmamis", kendi ? k.okunmamis() : 0},
            {"ticket_no", s8(no(k.id))},
            {"tur", s8(k.tur)},
            {"tur_etiket", s8(etiket(kTurler, k.tur))},
            {"baslik", s8(k.baslik)},
            {"aciklama", s8(k.aciklama)},
            {"durum", s8(k.durum)},
            {"durum_etiket", s8(etiket(kDurumlar, k.durum))},
            {"gonderen", s8(k.gonderen)},
            {"goruntu_var", k.goruntu},
            {"created_at", zaman(k.olusma)}};
}

// toLongLong yields 0 for text that is not a number, which matches no record. A record the caller
// may not see gives nullptr just like a missing one, so both end in the same 404. The pointer goes
// into d.kayitlar and is valid until that vector grows.
Kayit *bul(Durum &d, const DemoIstek &i) {
    const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
    for (Kayit &k : d.kayitlar)
        if (k.id == id)
            return gorur(k, i) ? &k : nullptr;
    return nullptr;
}

DemoIsleyici sar(D d, std::function<DemoYanit(Durum &, const DemoIstek &)> is) {
    return [d, is](const DemoIstek &i) {
        uret(*d);
        return is(*d, i);
    };
}

DemoIsleyici tekrarsiz(D d, const QString &tur, std::function<DemoYanit(Durum &, const DemoIstek &)> is) {
    return sar(d, [tur, is](Durum &dd, const DemoIstek &i) {
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (kimlik.isEmpty())
            return is(dd, i);
        // The third argument joins the write's kind with the path, so requests for two different
        // records pass different values here. The lambda holds dd and i by reference and must be
        // called before this handler returns.
        return tekrarsizYaz(dd.sunucu->veri(), kIstekler, tur + u':' + i.yol, kimlik,
                            tekrarKarsilastirmasi(i), QString(), [&] { return is(dd, i); });
    });
}

DemoYanit liste(Durum &d, const DemoIstek &i) {
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    Json kayitlar = Json::array();
    // The newest first.
    for (auto it = d.kayitlar.rbegin(); it != d.kayitlar.rend(); ++it)
        if (gorur(*it, i) && (durum.isEmpty() || it->durum == durum))
            kayitlar.push_back(kayitJson(*it, i));
    Json durumlar = Json::object();
    for (const auto &[deger, et] : kDurumlar)
        durumlar[deger] = et;
    return zarfBasari(Json{{"kayitlar", kayitlar}, {"durumlar", durumlar}, {"firma_kapsami", sahip(i)}});
}

DemoYanit detay(Durum &d, const DemoIstek &i) {
    Kayit *k = bul(d, i);
    if (!k)
        return zarfHata(404, QStringLiteral("Geri bildirim bulunamadı."));
    // Built before the loop clears the flags, so this reply still reports the unread count the
    // sender came with; the next request shows 0.
    const Json kayit = kayitJson(*k, i);
    Json mesajlar = Json::array();
    for (Mesaj &m : k->mesajlar) {
        mesajlar.push_back({{"gonderen_tip", m.kullanici ? "kullanici" : "ekip"},
                            {"gonderen", s8(m.ad)},
                            {"mesaj", s8(m.metin)},
                            {"created_at", zaman(m.zaman)}});
        if (i.kullaniciId && k->gonderenId == *i.kullaniciId)
            m.okunmadi = false;
    }
    return zarfBasari(Json{{"kayit", kayit}, {"mesajlar", mesajlar}});
}

DemoYanit mesaj(Durum &d, const DemoIstek &i) {
    Kayit *k = bul(d, i);
    if (!k)
        return zarfHata(404, QStringLiteral("Geri bildirim bulunamadı."));
    const Json m = i.alan("mesaj");
    // A value of another type becomes an empty text and fails the length check with it. Trimming
    // comes first, so " a " counts as one character and is refused.
    const QString metin = m.is_string() ? QString::fromStdString(m.get<std::string>()).trimmed() : QString();
    if (metin.size() < 2)
        return zarfHata(422, QStringLiteral("Mesaj en az 2 karakter olmalı."));
    // The name is the caller's, which can differ from the record's sender when the owner writes
    // into it. The record's durum stays as it was.
    k->mesajlar.push_back({.kullanici = true, .ad = kullaniciAdi(i), .metin = metin, .zaman = demoSimdi()});
    return zarfBasari(Json{{"id", k->id}}, QStringLiteral("Mesajınız iletildi."));
}

DemoYanit gonder(Durum &d, const DemoIstek &i) {
    const std::optional<QList<DemoParca>> parcalar = cokParca(i);
    if (!parcalar)
        return zarfHata(422, QStringLiteral("Form verisi bekleniyordu."));
    Kayit k;
    bool resim = false;
    for (const DemoParca &p : *parcalar) {
        const QString deger = QString::fromUtf8(p.veri).trimmed();
        if (p.ad == u"tur")
            k.tur = deger;
        else if (p.ad == u"baslik")
            k.baslik = deger;
        else if (p.ad == u"aciklama")
            k.aciklama = deger;
        else if (p.ad == u"goruntu") {
            // Judged by the bytes of the part; what is kept is the fact that there was a picture,
            // not its data.
            if (resimTuru(p.veri).isEmpty())
                return zarfHata(422, QStringLiteral("Ekran görüntüsü bir resim olmalı."));
            resim = true;
        }
    }
    // Must stand before the defaults below: once baslik holds its placeholder, an empty form would
    // pass.
    if (k.baslik.isEmpty() && k.aciklama.isEmpty() && !resim)
        return zarfHata(422, QStringLiteral("Başlık, açıklama ya da ekran görüntüsü gerekli."));
    k.id = d.sonraki++;
    k.gonderenId = i.kullaniciId.value_or(0);
    k.gonderen = kullaniciAdi(i);
    if (k.tur.isEmpty())
        k.tur = QStringLiteral("hata");
    if (k.baslik.isEmpty())
        k.baslik = QStringLiteral("(Başlıksız)");
    k.durum = QStringLiteral("yeni");
    k.olusma = demoSimdi();
    k.goruntu = resim;
    d.kayitlar.push_back(k);
    return zarfBasari(Json{{"id", k.id}, {"ticket_no", s8(no(k.id))}},
                      QStringLiteral("Bildiriminiz alındı."));
}

} // namespace

void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    d->sunucu = &s;
    // Must be set before the first request, because uret reads it once and does not run its loop
    // again.
    d->sayi = s.ayarlar().geriBildirimKayitSayisi;
    s.yol("GET", "/geri-bildirim", sar(d, liste));
    s.yol("GET", "/geri-bildirim/:id", sar(d, detay));
    s.yol("POST", "/geri-bildirim/:id/mesaj", tekrarsiz(d, QStringLiteral("mesaj"), mesaj));
    s.yol("POST", "/geri-bildirim/gonder", tekrarsiz(d, QStringLiteral("gonder"), gonder));
}

} // namespace tarvix::demo::geri_bildirim
