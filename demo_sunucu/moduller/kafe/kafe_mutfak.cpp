// The cafe's kitchen on the stand-in: the kitchen tickets that sending lines and cancelling sent
// ones make, the kitchen list with its revision (GET "/kafe/mutfak", "ekran" kitchen, bar or all,
// "since_rev" answered with "degismedi" when nothing changed), the printer computer of each
// printing station (GET and POST "/kafe/mutfak/yazici"; the bar prints the bar's tickets, the
// kitchen every other station's) and the print leases: POST "/kafe/mutfak/fis/al" hands a device
// one ticket of its stations at a time, again and again until it reports it, and to another device
// once it went 60 s unreported; POST "/kafe/mutfak/fis/:id/basildi" reports it printed. Leases and
// printer computers belong to the signed-in company; taking and reporting need the kitchen right,
// assigning the manage right (403 otherwise). A device the company has no station for gets 409
// "cihaz_tanimsiz", a ticket another device holds 409 "baska_cihazda".
//
// The kitchen display's writes: POST "/kafe/mutfak/fis/:id/durum" moves the ticket's lines
// forward to the status (a cancellation ticket is only acknowledged, "teslim"), POST
// "/kafe/mutfak/kalem/:id/durum" sets one line's status (undo included), both on the bill the
// point of sale reads and on the ticket, and POST "/kafe/mutfak/fis/:id/tekrar" queues a ticket
// for its station's printer computer again (409 "cihaz_tanimsiz" when the station has none). The
// list leaves out printed tickets that are finished: at once when they were finished otherwise
// than by these writes, two minutes after these writes finished them (so the display can hold
// and undo them). Reading the list and every kitchen write need the kitchen right.
//
// With --kafe-mutfak-demo SN the first device that asks becomes the kitchen's printer computer,
// and every SN seconds a table orders a few products that go to the kitchen. POST
// "/_demo/kafe/yazici" {"istasyon": "mutfak", "cihaz_uid": …, "cihaz_adi": …} assigns a station
// (without "cihaz_uid" the device that asked last; "cihaz_uid": null releases it).
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"

#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

namespace tarvix::demo::kafe {

namespace {

const QStringList kYaziciIstasyonlari{QStringLiteral("mutfak"), QStringLiteral("bar")};

// The station word of the cafe's lines, whatever language it came in.
QString istasyonKelimesi(const Json &v) {
    const QString s = metin(v).toLower();
    if (s == u"bar")
        return QStringLiteral("bar");
    if (s == u"servis" || s == u"service")
        return QStringLiteral("servis");
    if (s == u"kasa" || s == u"cashier")
        return QStringLiteral("kasa");
    return QStringLiteral("mutfak");
}

// The station whose printer prints a ticket of this station: the bar its own, the kitchen the rest.
QString yaziciIstasyonu(const Json &fis) {
    return istasyonKelimesi(fis.value("istasyon", Json())) == u"bar" ? QStringLiteral("bar")
                                                                     : QStringLiteral("mutfak");
}

// A line as a kitchen ticket carries it.
Json kalemJson(const Json &k) {
    return Json{{"id", k.value("id", Json(0))},
                {"ad", k.value("ad", Json(""))},
                {"adet", k.value("adet", Json(1))},
                {"varyant", k.value("varyant", Json(""))},
                {"opsiyonlar", k.value("opsiyonlar", Json::array())},
                {"not", k.value("not", Json(""))},
                {"durum", k.value("durum", Json("yeni"))},
                {"istasyon", k.value("istasyon", Json("mutfak"))},
                {"iptal", k.value("iptal", false)},
                {"iptal_sebep", k.value("iptal_sebep", Json(""))}};
}

Json *fisBul(Kafe &k, qint64 id, qint64 firma) {
    for (Json &f : k.mutfakFisleri)
        if (tam(f.value("id", Json())) == id && tam(f.value("firma", Json())) == firma)
            return &f;
    return nullptr;
}

bool kiraTaze(const Kafe::Kira &kira, const QDateTime &simdi) {
    return kira.zaman.secsTo(simdi) < Kafe::kKiraSn;
}

// The device's stations of the company.
QStringList cihazinIstasyonlari(const Kafe &k, qint64 firma, const QString &cihaz) {
    QStringList s;
    for (const QString &istasyon : kYaziciIstasyonlari)
        if (auto it = k.yazicilar.find({firma, istasyon});
            it != k.yazicilar.end() && it->second.cihaz == cihaz)
            s << istasyon;
    return s;
}

// The ticket as the client reads it: its lines as they stand on the bill now, when it is open.
Json fisJson(Kafe &k, const Json &f) {
    Json j = f;
    j.erase("firma");
    if (f.value("tur", std::string()) == "siparis")
        if (const Json *a = k.adisyon(tam(f.value("adisyon_id", Json())))) {
            Json kalemler = Json::array();
            for (const Json &kalem : a->value("kalemler", Json::array()))
                if (tam(kalem.value("fis_id", Json())) == tam(f.value("id", Json())))
                    kalemler.push_back(kalemJson(kalem));
            j["kalemler"] = kalemler;
        }
    return j;
}

// Print states that changed move the kitchen's revision; the bill's own record of its ticket follows.
void basimDurumuYaz(Kafe &k, Json &f, const char *durum) {
    if (f.value("basim_durumu", std::string()) == durum)
        return;
    f["basim_durumu"] = durum;
    ++k.mutfakRev;
    if (Json *a = k.adisyon(tam(f.value("adisyon_id", Json()))))
        for (Json &e : (*a)["fisler"])
            if (tam(e.value("id", Json())) == tam(f.value("id", Json())))
                e["basim_durumu"] = durum;
}

// Only the print service's own calls, its takes and reports, say that a device still prints.
void gorulmeYaz(Kafe &k, qint64 firma, const QString &cihaz) {
    if (!cihaz.isEmpty())
        k.sonGorulme[{firma, cihaz}] = demoSimdi();
}

// The assignment of the company as the given device sees it.
Json yazicilarJson(Kafe &k, qint64 firma, const QString &cihaz) {
    Json liste = Json::array();
    Json buCihaz = Json::array();
    for (const QString &istasyon : kYaziciIstasyonlari) {
        auto it = k.yazicilar.find({firma, istasyon});
        if (it == k.yazicilar.end())
            continue;
        const bool bu = !cihaz.isEmpty() && it->second.cihaz == cihaz;
        auto gorulme = k.sonGorulme.find({firma, it->second.cihaz});
        QDateTime son = it->second.zaman;
        if (gorulme != k.sonGorulme.end() && (!son.isValid() || gorulme->second > son))
            son = gorulme->second;
        liste.push_back(
            Json{{"istasyon", istasyon.toStdString()},
                 {"cihaz_adi", it->second.ad.toStdString()},
                 {"bu_cihaz", bu},
                 {"son_gorulme", son.isValid() ? Json(zamanMetni(son).toStdString()) : Json(nullptr)}});
        if (bu)
            buCihaz.push_back(istasyon.toStdString());
    }
    return Json{{"yazicilar", liste}, {"bu_cihaz_istasyonlari", buCihaz}};
}

QString cihazAdi(const QString &uid) {
    const qsizetype i = uid.indexOf(QLatin1Char(':'));
    return i >= 1 ? uid.left(i) : uid;
}

// A station given to a device counts from then until its print service calls; the same device
// claiming it again keeps its time.
void atamaYaz(Kafe &k, std::pair<qint64, QString> anahtar, const QString &cihaz, const QString &ad) {
    auto it = k.yazicilar.find(anahtar);
    const QDateTime zaman =
        it != k.yazicilar.end() && it->second.cihaz == cihaz ? it->second.zaman : demoSimdi();
    k.yazicilar[anahtar] =
        Kafe::Atama{.cihaz = cihaz, .ad = ad.isEmpty() ? cihazAdi(cihaz) : ad, .zaman = zaman};
}

DemoYanit tanimsiz() {
    return zarfHata(409, QStringLiteral("Bu bilgisayar mutfak/bar yazıcısı olarak tanımlı değil."),
                    Json{{"code", "cihaz_tanimsiz"}, {"data", Json{{"sebep", "cihaz_tanimsiz"}}}});
}

DemoYanit baskaCihazda() {
    return zarfHata(409, QStringLiteral("Fişi başka bir bilgisayar basıyor."),
                    Json{{"code", "baska_cihazda"}, {"data", Json{{"sebep", "baska_cihazda"}}}});
}

DemoYanit fisAl(Kafe &k, const DemoIstek &istek) {
    const qint64 firma = firmaId(istek);
    const QString cihaz = metin(istek.alan("cihaz_uid"));
    if (cihaz.isEmpty())
        return zarfHata(422, QStringLiteral("cihaz_uid gerekli."));
    gorulmeYaz(k, firma, cihaz);
    const QStringList istasyonlar = cihazinIstasyonlari(k, firma, cihaz);
    if (istasyonlar.isEmpty())
        return tanimsiz();
    const QDateTime simdi = demoSimdi();
    const auto kirada = [&](qint64 id) {
        auto it = k.kiralar.find(id);
        return it != k.kiralar.end() && it->second.cihaz != cihaz && kiraTaze(it->second, simdi);
    };
    const auto basilacak = [](const Json &f) {
        return f.value("basim_durumu", std::string()) != "basildi" || f.value("yeniden_basim", false);
    };
    Json *verilen = nullptr;
    if (const qint64 istenen = tam(istek.alan("fis_id")); istenen > 0) {
        Json *f = fisBul(k, istenen, firma);
        if (!f || !istasyonlar.contains(yaziciIstasyonu(*f)))
            return zarfHata(404, QStringLiteral("Mutfak fişi bulunamadı."), Json{{"code", "FIS_YOK"}});
        if (!basilacak(*f))
            return zarfHata(409, QStringLiteral("Fiş zaten basıldı."), Json{{"code", "zaten_basildi"}});
        if (kirada(istenen))
            return baskaCihazda();
        verilen = f;
    } else {
        bool baskasinda = false;
        // The ticket this device already holds first: its answer may have been lost.
        for (Json &f : k.mutfakFisleri) {
            const qint64 id = tam(f.value("id", Json()));
            auto kira = k.kiralar.find(id);
            if (tam(f.value("firma", Json())) == firma && basilacak(f) &&
                istasyonlar.contains(yaziciIstasyonu(f)) && kira != k.kiralar.end() &&
                kira->second.cihaz == cihaz) {
                verilen = &f;
                break;
            }
        }
        for (Json &f : k.mutfakFisleri) {
            if (verilen)
                break;
            if (tam(f.value("firma", Json())) != firma || !basilacak(f) ||
                !istasyonlar.contains(yaziciIstasyonu(f)))
                continue;
            if (kirada(tam(f.value("id", Json())))) {
                baskasinda = true;
                continue;
            }
            verilen = &f;
        }
        if (!verilen)
            return baskasinda ? baskaCihazda() : zarfBasari(Json{{"fis", nullptr}});
    }
    const qint64 id = tam(verilen->value("id", Json()));
    k.kiralar[id] = Kafe::Kira{.cihaz = cihaz, .zaman = simdi};
    basimDurumuYaz(k, *verilen, "alindi");
    return zarfBasari(Json{{"fis", fisJson(k, *verilen)}});
}

DemoYanit fisBasildi(Kafe &k, const DemoIstek &istek) {
    const qint64 firma = firmaId(istek);
    const QString cihaz = metin(istek.alan("cihaz_uid"));
    gorulmeYaz(k, firma, cihaz);
    const qint64 id = parametre(istek);
    Json *f = fisBul(k, id, firma);
    if (!f)
        return zarfHata(404, QStringLiteral("Mutfak fişi bulunamadı."), Json{{"code", "FIS_YOK"}});
    const QDateTime simdi = demoSimdi();
    if (auto kira = k.kiralar.find(id);
        kira != k.kiralar.end() && kira->second.cihaz != cihaz && kiraTaze(kira->second, simdi))
        return baskaCihazda();
    const bool zaten =
        f->value("basim_durumu", std::string()) == "basildi" && !f->value("yeniden_basim", false);
    k.kiralar.erase(id);
    if (f->value("yeniden_basim", false)) {
        (*f)["yeniden_basim"] = false;
        ++k.mutfakRev;
    }
    basimDurumuYaz(k, *f, "basildi");
    return zarfBasari(Json{{"durum", "basildi"}, {"tekrar", zaten}});
}

// The rank of a line status the kitchen may set; -1 for anything else ("iptal" is the cashier's).
int durumSirasi(const QString &durum) {
    static const QStringList sira{QStringLiteral("yeni"), QStringLiteral("hazirlaniyor"),
                                  QStringLiteral("hazir"), QStringLiteral("teslim")};
    return int(sira.indexOf(durum));
}

bool kalemBitti(const Json &k) {
    const std::string d = k.value("durum", std::string("yeni"));
    return k.value("iptal", false) || d == "hazir" || d == "teslim" || d == "iptal";
}

// Finished: an acknowledged cancellation, or an order whose lines are all done or cancelled.
bool fisBitti(Kafe &k, const Json &f) {
    if (f.value("tur", std::string()) == "iptal")
        return f.value("durum", std::string()) == "teslim";
    const Json j = fisJson(k, f);
    for (const Json &kalem : j.value("kalemler", Json::array()))
        if (!kalemBitti(kalem))
            return false;
    return true;
}

// The line's status on the open bill and on every kitchen ticket of the company that carries it;
// whether the line was found.
bool kalemDurumuYaz(Kafe &k, qint64 firma, qint64 kalemId, const QString &durum) {
    bool bulundu = false;
    Json *a = nullptr;
    if (Json *kalem = k.kalem(kalemId, &a)) {
        (*kalem)["durum"] = durum.toStdString();
        bulundu = true;
    }
    for (Json &f : k.mutfakFisleri) {
        if (tam(f.value("firma", Json())) != firma || f.value("tur", std::string()) == "iptal")
            continue;
        for (Json &kalem : f["kalemler"])
            if (tam(kalem.value("id", Json())) == kalemId) {
                kalem["durum"] = durum.toStdString();
                bulundu = true;
            }
    }
    if (bulundu)
        ++k.mutfakRev;
    return bulundu;
}

// The line as the kitchen sees it now: on the open bill, else on its ticket; null when unknown.
const Json *kalemBul(Kafe &k, qint64 firma, qint64 kalemId) {
    Json *a = nullptr;
    if (const Json *kalem = k.kalem(kalemId, &a))
        return kalem;
    for (const Json &f : k.mutfakFisleri)
        if (tam(f.value("firma", Json())) == firma && f.value("tur", std::string()) != "iptal")
            for (const Json &kalem : f.value("kalemler", Json::array()))
                if (tam(kalem.value("id", Json())) == kalemId)
                    return &kalem;
    return nullptr;
}

// When the kitchen's own write finished a ticket, or empty while it is not (an undo reopens it).
// Only the tickets a write touched: one finished otherwise (its lines cancelled at the till, or
// before the server started) has no time and leaves the list once printed.
void bitisYaz(Kafe &k, Json &f) {
    const bool bitti = fisBitti(k, f);
    const bool yazili = !f.value("bitis", std::string()).empty();
    if (bitti && !yazili)
        f["bitis"] = zamanMetni(demoSimdi()).toStdString();
    else if (!bitti && yazili)
        f["bitis"] = "";
}

// The same for every order ticket of the company that carries the line.
void kalemFisleriBitisYaz(Kafe &k, qint64 firma, qint64 kalemId) {
    for (Json &f : k.mutfakFisleri) {
        if (tam(f.value("firma", Json())) != firma || f.value("tur", std::string()) == "iptal")
            continue;
        const Json j = fisJson(k, f);
        for (const Json &kalem : j.value("kalemler", Json::array()))
            if (tam(kalem.value("id", Json())) == kalemId) {
                bitisYaz(k, f);
                break;
            }
    }
}

// A finished, printed ticket stays on the list for two minutes, so the display can hold it and
// undo it; then it is gone.
bool listedenCikti(Kafe &k, const Json &f, const QDateTime &simdi) {
    if (f.value("basim_durumu", std::string()) != "basildi" || f.value("yeniden_basim", false) ||
        !fisBitti(k, f))
        return false;
    const QDateTime bitis =
        QDateTime::fromString(metin(f.value("bitis", Json())), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return !bitis.isValid() || bitis.secsTo(simdi) >= 120;
}

DemoYanit fisYok() {
    return zarfHata(404, QStringLiteral("Mutfak fişi bulunamadı."), Json{{"code", "FIS_YOK"}});
}

DemoYanit durumGecersiz() {
    return zarfHata(422, QStringLiteral("Geçersiz mutfak durumu."), Json{{"code", "DURUM_GECERSIZ"}});
}

DemoYanit fisDurumu(Kafe &k, const DemoIstek &istek) {
    const qint64 firma = firmaId(istek);
    Json *f = fisBul(k, parametre(istek), firma);
    if (!f)
        return fisYok();
    const QString durum = metin(istek.alan("durum"));
    const int sira = durumSirasi(durum);
    if (sira < 0)
        return durumGecersiz();
    if (f->value("tur", std::string()) == "iptal") {
        if (durum != u"teslim")
            return zarfHata(422, QStringLiteral("İptal fişi yalnızca onaylanabilir."),
                            Json{{"code", "DURUM_GECERSIZ"}});
        if (f->value("durum", std::string()) != "teslim") {
            (*f)["durum"] = "teslim";
            ++k.mutfakRev;
            bitisYaz(k, *f);
        }
        return zarfBasari(Json{{"id", (*f)["id"]}, {"durum", "teslim"}});
    }
    // Lines move forward only: a line ready already stays ready when the ticket is started.
    const Json j = fisJson(k, *f);
    for (const Json &kalem : j.value("kalemler", Json::array())) {
        if (kalem.value("iptal", false))
            continue;
        const int simdiki = durumSirasi(metin(kalem.value("durum", Json("yeni"))));
        if (simdiki >= 0 && (simdiki < sira || sira == 0) && simdiki != sira)
            kalemDurumuYaz(k, firma, tam(kalem.value("id", Json())), durum);
    }
    bitisYaz(k, *f);
    return zarfBasari(Json{{"id", (*f)["id"]}, {"durum", durum.toStdString()}});
}

DemoYanit kalemDurumu(Kafe &k, const DemoIstek &istek) {
    const qint64 firma = firmaId(istek);
    const qint64 id = parametre(istek);
    const QString durum = metin(istek.alan("durum"));
    if (durumSirasi(durum) < 0)
        return durumGecersiz();
    const Json *kalem = kalemBul(k, firma, id);
    if (!kalem)
        return kalemYok();
    if (kalem->value("iptal", false))
        return zarfHata(409, QStringLiteral("Kalem iptal edildi."), Json{{"code", "KALEM_IPTAL"}});
    if (metin(kalem->value("durum", Json("yeni"))) != durum) {
        kalemDurumuYaz(k, firma, id, durum);
        kalemFisleriBitisYaz(k, firma, id);
    }
    return zarfBasari(Json{{"id", id}, {"durum", durum.toStdString()}});
}

DemoYanit fisTekrar(Kafe &k, const DemoIstek &istek) {
    const qint64 firma = firmaId(istek);
    Json *f = fisBul(k, parametre(istek), firma);
    if (!f)
        return fisYok();
    if (!k.yazicilar.count({firma, yaziciIstasyonu(*f)}))
        return zarfHata(409, QStringLiteral("Bu istasyon için yazıcı bilgisayarı tanımlı değil."),
                        Json{{"code", "cihaz_tanimsiz"}, {"data", Json{{"sebep", "cihaz_tanimsiz"}}}});
    if (!f->value("yeniden_basim", false)) {
        (*f)["yeniden_basim"] = true;
        ++k.mutfakRev;
    }
    basimDurumuYaz(k, *f, "bekliyor");
    return zarfBasari(Json{{"id", (*f)["id"]}, {"yeniden_basim", true}});
}

} // namespace

void Kafe::mutfakFisiKaydet(const Json &a, qint64 fisId, const QString &istasyon, const Json &iptalKalemleri,
                            qint64 firma) {
    const bool iptal = iptalKalemleri.is_array();
    Json kalemler = Json::array();
    if (iptal) {
        for (const Json &kalem : iptalKalemleri) {
            Json j = kalemJson(kalem);
            j["iptal"] = true;
            j["durum"] = "iptal";
            kalemler.push_back(j);
        }
    } else {
        for (const Json &kalem : a.value("kalemler", Json::array()))
            if (tam(kalem.value("fis_id", Json())) == fisId)
                kalemler.push_back(kalemJson(kalem));
    }
    const qint64 masaId = tam(a.value("masa_id", Json()));
    Json *salonu = nullptr;
    const Json *m = masa(masaId, &salonu);
    mutfakFisleri.push_back(Json{{"id", fisId},
                                 {"no", ((iptal ? "I-" : "M-") + QString::number(fisId)).toStdString()},
                                 {"tur", iptal ? "iptal" : "siparis"},
                                 {"adisyon_id", a.value("id", Json(0))},
                                 {"adisyon_no", a.value("no", Json(""))},
                                 {"masa_ad", m ? m->value("ad", Json("")) : Json("")},
                                 {"salon_ad", salonu ? salonu->value("ad", Json("")) : Json("")},
                                 {"garson", a.value("garson", Json(""))},
                                 {"istasyon", istasyonKelimesi(istasyon.toStdString()).toStdString()},
                                 {"gonderim", zamanMetni(demoSimdi()).toStdString()},
                                 {"not", ""},
                                 {"kalemler", kalemler},
                                 {"basim_durumu", "bekliyor"},
                                 {"yeniden_basim", false},
                                 {"bitis", ""},
                                 {"firma", firma}});
    ++mutfakRev;
}

qint64 Kafe::iptalFisiAc(Json &a, const Json &kalemler, qint64 firma) {
    std::map<QString, Json> istasyonlar;
    for (const Json &kalem : kalemler) {
        const QString istasyon = istasyonKelimesi(kalem.value("istasyon", Json()));
        if (!istasyonlar.count(istasyon))
            istasyonlar[istasyon] = Json::array();
        istasyonlar[istasyon].push_back(kalem);
    }
    if (!a.contains("fisler"))
        a["fisler"] = Json::array();
    qint64 son = 0;
    for (const auto &[istasyon, satirlar] : istasyonlar) {
        son = yeniId("son_fis_id");
        a["fisler"].push_back(Json{{"id", son},
                                   {"no", ("I-" + QString::number(son)).toStdString()},
                                   {"istasyon", istasyon.toStdString()},
                                   {"tur", "iptal"},
                                   {"basim_durumu", "bekliyor"},
                                   {"tarih", zamanMetni(demoSimdi()).toStdString()}});
        mutfakFisiKaydet(a, son, istasyon, satirlar, firma);
    }
    return son;
}

void Kafe::mutfakTohumla() {
    // Lines sent before the server started went out on tickets the kitchen printed long ago.
    for (Json &a : adisyonlar()) {
        std::map<std::string, qint64> istasyonFisi;
        if (!a.contains("fisler"))
            a["fisler"] = Json::array();
        for (Json &k : a["kalemler"]) {
            if (!k.value("gonderildi", false) || tam(k.value("fis_id", Json())) > 0)
                continue;
            const std::string istasyon = k.value("istasyon", std::string("mutfak"));
            if (!istasyonFisi.count(istasyon)) {
                istasyonFisi[istasyon] = yeniId("son_fis_id");
                a["fisler"].push_back(
                    Json{{"id", istasyonFisi[istasyon]},
                         {"no", ("M-" + QString::number(istasyonFisi[istasyon])).toStdString()},
                         {"istasyon", istasyon},
                         {"basim_durumu", "basildi"},
                         {"tarih", a.value("acilis", Json(""))}});
            }
            k["fis_id"] = istasyonFisi[istasyon];
        }
        for (const auto &[istasyon, fis] : istasyonFisi) {
            mutfakFisiKaydet(a, fis, QString::fromStdString(istasyon), Json(), 1);
            mutfakFisleri.back()["basim_durumu"] = "basildi";
            mutfakFisleri.back()["gonderim"] = a.value("acilis", Json(""));
        }
    }
}

void Kafe::demoSiparisi() {
    static const QStringList kNotlar{QStringLiteral("Az şekerli"), QStringLiteral("Acısız"),
                                     QStringLiteral("Bol buzlu"), QStringLiteral("Soğansız"),
                                     QStringLiteral("Yanında limon")};
    QRandomGenerator *r = QRandomGenerator::global();
    QList<qint64> masalar;
    for (const Json &s : salonlar())
        for (const Json &m : s.value("masalar", Json::array()))
            if (m.value("durum", std::string()) != "rezerve")
                masalar << tam(m.value("id", Json()));
    QList<const Json *> urunler;
    Json &menuUrunleri = menu()["urunler"];
    if (menuUrunleri.is_array())
        for (const Json &u : menuUrunleri)
            if (u.value("aktif", true))
                urunler << &u;
    if (masalar.isEmpty() || urunler.isEmpty())
        return;
    const qint64 masaId = masalar[r->bounded(int(masalar.size()))];
    Json *a = masaninAdisyonu(masaId);
    Json &hedef = a ? *a : adisyonAc(masaId, Json("Demo Garson"));
    const int adet = 1 + int(r->bounded(3));
    for (int i = 0; i < adet; ++i) {
        const Json &u = *urunler[r->bounded(int(urunler.size()))];
        Json opsiyonlar = Json::array();
        const Json liste = u.value("opsiyonlar", Json::array());
        if (!liste.empty() && r->bounded(2) == 0)
            opsiyonlar.push_back(liste.front().value("id", Json(0)));
        const QString not_ = r->bounded(3) == 0 ? kNotlar[r->bounded(int(kNotlar.size()))] : QString();
        kalemEkle(hedef, tam(u.value("id", Json())), double(1 + r->bounded(2)), 0, opsiyonlar, not_);
    }
    mutfagaGonder(hedef, 1);
    ++rev;
}

void mutfakYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    k->otomatikAta = sunucu.ayarlar().kafeMutfakDemoSn > 0;

    sunucu.yol("GET", "/kafe/mutfak",
               okuma(
                   k,
                   [](Kafe &k, const DemoIstek &istek) {
                       const QString rev = QString::number(k.mutfakRev);
                       if (istek.sorguDegeri(QStringLiteral("since_rev")) == rev)
                           return zarfBasari(Json{{"degismedi", true}, {"rev", rev.toStdString()}});
                       const QString ekran = istek.sorguDegeri(QStringLiteral("ekran"));
                       const qint64 firma = firmaId(istek);
                       const QDateTime sinir = demoSimdi().addSecs(-12 * 3600);
                       Json fisler = Json::array();
                       for (const Json &f : k.mutfakFisleri) {
                           if (tam(f.value("firma", Json())) != firma)
                               continue;
                           const QDateTime gonderim = QDateTime::fromString(
                               metin(f.value("gonderim", Json())), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                           if (gonderim.isValid() && gonderim < sinir)
                               continue;
                           const bool bar = yaziciIstasyonu(f) == u"bar";
                           if ((ekran == u"bar" && !bar) || (ekran == u"kitchen" && bar))
                               continue;
                           if (listedenCikti(k, f, demoSimdi()))
                               continue;
                           fisler.push_back(fisJson(k, f));
                       }
                       return zarfBasari(Json{{"fisler", fisler},
                                              {"rev", rev.toStdString()},
                                              {"sunucu_zamani", zamanMetni(demoSimdi()).toStdString()}});
                   },
                   Hak::mutfak));
    sunucu.yol("POST", "/kafe/mutfak/fis/:id/durum",
               yazma(k, QStringLiteral("fis-durum"), sabit(Hak::mutfak), fisDurumu));
    sunucu.yol("POST", "/kafe/mutfak/kalem/:id/durum",
               yazma(k, QStringLiteral("kalem-durum"), sabit(Hak::mutfak), kalemDurumu));
    sunucu.yol("POST", "/kafe/mutfak/fis/:id/tekrar",
               yazma(k, QStringLiteral("fis-tekrar"), sabit(Hak::mutfak), fisTekrar));
    sunucu.yol("POST", "/kafe/mutfak/fis/al", yazma(k, QStringLiteral("fis-al"), sabit(Hak::mutfak), fisAl));
    sunucu.yol("POST", "/kafe/mutfak/fis/:id/basildi",
               yazma(k, QStringLiteral("fis-basildi"), sabit(Hak::mutfak), fisBasildi));
    sunucu.yol("GET", "/kafe/mutfak/yazici", okuma(k, [](Kafe &k, const DemoIstek &istek) {
                   const qint64 firma = firmaId(istek);
                   const QString cihaz = istek.sorguDegeri(QStringLiteral("cihaz_uid")).trimmed();
                   if (!cihaz.isEmpty())
                       k.sonSoranCihaz = cihaz;
                   if (k.otomatikAta && !cihaz.isEmpty() &&
                       !k.yazicilar.count({firma, QStringLiteral("mutfak")}) && hakVar(istek, Hak::mutfak))
                       atamaYaz(k, {firma, QStringLiteral("mutfak")}, cihaz, QString());
                   return zarfBasari(yazicilarJson(k, firma, cihaz));
               }));
    sunucu.yol("POST", "/kafe/mutfak/yazici",
               yazma(k, QStringLiteral("yazici"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
                   const qint64 firma = firmaId(istek);
                   const QString cihaz = metin(istek.alan("cihaz_uid"));
                   const QString islem = metin(istek.alan("islem"));
                   const QString istasyon = istasyonKelimesi(istek.alan("istasyon"));
                   if (cihaz.isEmpty() || !kYaziciIstasyonlari.contains(istasyon) ||
                       (islem != u"ata" && islem != u"birak"))
                       return zarfHata(422, QStringLiteral("Geçersiz yazıcı tanımı."));
                   const std::pair<qint64, QString> anahtar{firma, istasyon};
                   if (islem == u"ata") {
                       atamaYaz(k, anahtar, cihaz, metin(istek.alan("cihaz_adi")));
                   } else if (auto it = k.yazicilar.find(anahtar);
                              it != k.yazicilar.end() && it->second.cihaz == cihaz) {
                       k.yazicilar.erase(it);
                   }
                   return zarfBasari(yazicilarJson(k, firma, cihaz));
               }));

    sunucu.kokYol("POST", "/_demo/kafe/yazici", [k](const DemoIstek &istek) {
        const Json okunan = jsonOku(istek.govde);
        const Json govde = okunan.is_object() ? okunan : Json::object();
        const qint64 firma = std::max<qint64>(1, tam(govde.value("firma", Json(1))));
        const QString istasyon = istasyonKelimesi(govde.value("istasyon", Json("mutfak")));
        if (!kYaziciIstasyonlari.contains(istasyon))
            return zarfHata(422, QStringLiteral("İstasyon mutfak ya da bar olmalı."));
        const std::pair<qint64, QString> anahtar{firma, istasyon};
        if (govde.contains("cihaz_uid") && govde["cihaz_uid"].is_null()) {
            k->yazicilar.erase(anahtar);
        } else {
            const QString cihaz = govde.contains("cihaz_uid") ? metin(govde["cihaz_uid"]) : k->sonSoranCihaz;
            if (cihaz.isEmpty())
                return zarfHata(422, QStringLiteral("Henüz yazıcı tanımı soran bir bilgisayar yok."));
            atamaYaz(*k, anahtar, cihaz, metin(govde.value("cihaz_adi", Json())));
        }
        return zarfBasari(yazicilarJson(*k, firma, QString()));
    });

    if (const int sn = sunucu.ayarlar().kafeMutfakDemoSn; sn > 0) {
        auto *zamanlayici = new QTimer(&sunucu);
        zamanlayici->setInterval(sn * 1000);
        QObject::connect(zamanlayici, &QTimer::timeout, &sunucu, [k] {
            // Orders come only to a kitchen that prints, and not without end.
            const bool yazan = std::any_of(k->yazicilar.begin(), k->yazicilar.end(),
                                           [](const auto &e) { return e.first.first == 1; });
            if (yazan && k->mutfakFisleri.size() < 400 &&
                k->sunucu->veri().belgeVar(QStringLiteral("kafe/adisyonlar")))
                k->demoSiparisi();
        });
        zamanlayici->start();
    }
}

} // namespace tarvix::demo::kafe
