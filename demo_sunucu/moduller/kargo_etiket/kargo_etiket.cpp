// The demo company's manual shipping-label printing ("/kargo-etiket/…"), over
// veri/kargo_etiket/: the firm's label templates (the default one and a passive one with a logo
// of its own, served at "/demo/kargo-etiket-logo/<ad>"), their metadata, the preview label, and
// the orders it adds to the stand-in's label orders (DemoEtiketSiparisleri, which the automatic
// queue owns): Turkish buyers on six channels, some with several parcels, one without a tracking
// number, one with the carrier's official image, one leased by the printer computer. Print jobs
// by numbers or barcodes, the printed reports (once per "X-Istek-Kimligi"), counts, the history
// and each channel's new orders; a label the automatic queue printed counts among them too.
//
// POST "/_demo/kargo-etiket" {"resmi_gecikme_ms": N} holds every print job's answer N ms, as the
// company's server takes its time for the carriers' official labels; the answer carries every
// order's print count ("basimlar").
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_etiket_siparisleri.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>

namespace tarvix::demo::kargo_etiket {

namespace {

// Fixed width with the largest unit first, so comparing two of these texts as strings gives their
// time order. otomatikleriKat relies on that for the first and last print, and another format
// would break it.
const QString kZaman = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");
// Starts the path of a logo kept in Durum::logolar; the rest of the path is its key there. The
// route near the end of kaydet spells the same prefix out, so the two must change together.
const QString kLogoYolu = QStringLiteral("/demo/kargo-etiket-logo/");
const TekrarKurali kBildirimler{.belge = QStringLiteral("kargo_etiket_istekler"),
                                .alan = "",
                                .cakismaKodu = QStringLiteral("ISTEK_ID_KULLANILDI"),
                                .cakismaMesaji =
                                    QStringLiteral("Bu istek kimliği başka bir kayıt için kullanıldı."),
                                .govdeyleKarsilastir = true};

std::string s8(const QString &s) {
    return s.toStdString();
}

// Reads a field as trimmed text and turns an integer into its digits, so 1001 and "1001" compare
// equal. A missing field, another type or a body that is not an object gives an empty string,
// which callers treat as not given.
QString metin(const Json &j, const char *ad) {
    const Json v = j.is_object() ? j.value(ad, Json()) : Json();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

// Keeps the order and any duplicates but drops blank entries and whatever is not a string. Unlike
// metin it does not convert numbers: ["A1", " ", 5] gives just "A1".
QList<QString> metinler(const Json &j) {
    QList<QString> l;
    if (j.is_array())
        for (const Json &e : j)
            if (e.is_string() && !QString::fromStdString(e.get<std::string>()).trimmed().isEmpty())
                l << QString::fromStdString(e.get<std::string>()).trimmed();
    return l;
}

// Print record of one order. One is created just before its count is raised, so the existence of a
// record means that the order was printed; yeni-siparisler tests for exactly that.
struct Basim {
    int sayi = 0;
    QString ilk, son, kullanici;
};

// State shared by the handlers that kaydet registers. basimlar and basimSirasi share the
// "kanal|no" key and must change together: each key in the order list has a record, and it stands
// there once.
struct Durum {
    Json sablonlar = Json::array();
    Json meta = Json::object();
    QString firmaAdi, firmaLogo;
    qint64 varsayilanId = 0;
    // Kept above the highest id in use and never lowered, so deleting a template does not free its
    // id for a new one.
    qint64 sonrakiId = 1;
    QHash<QString, QByteArray> logolar;
    Json onizleme = Json::object();
    QHash<QString, Basim> basimlar; // "kanal|no"
    QList<QString> basimSirasi;     // last printed last
    QSet<QString> otomatikSayilan;  // "kanal|no|time" of the automatic prints already counted
    bool yuklendi = false;

    // Number of the last upload; it only grows, so an upload does not take the name of an earlier,
    // deleted one.
    int logoSirasi = 0;

    bool logoKullaniliyor(const QString &yol) const {
        for (const Json &t : sablonlar)
            if (t.is_object() && t.value("logo_yol", std::string()) == yol.toStdString())
                return true;
        return false;
    }

    // The pointer leads into the sablonlar array, so adding or erasing a template can invalidate
    // it. Returns null when no template has the id, which callers answer with 404.
    Json *sablon(qint64 id) {
        for (Json &s : sablonlar)
            if (s.value("id", 0) == id)
                return &s;
        return nullptr;
    }
};

void yukle(Durum &d, DemoSunucu &sunucu) {
    if (d.yuklendi)
        return;
    // Set before the reading starts, so the work is done once at most. A second pass would add the
    // orders to the shared list again and throw away the template edits made since.
    d.yuklendi = true;
    const DemoVeri &veri = sunucu.veri();
    const auto belge = [&veri](const char *ad) {
        // A document that does not exist reads as an empty object, so the fields below fall back
        // to their defaults.
        const QString yol = QStringLiteral("kargo_etiket/") + QLatin1String(ad);
        return veri.belgeVar(yol) ? veri.belge(yol) : Json::object();
    };
    const Json s = belge("sablonlar");
    d.sablonlar = s.value("sablonlar", Json::array());
    d.meta = s.value("meta", Json::object());
    d.firmaAdi = metin(s, "firma_adi");
    d.firmaLogo = metin(s, "firma_logo_url");
    d.varsayilanId = s.value("varsayilan_id", 0);
    // Ids 3 and 7 make the next one 8; with no templates it stays 1.
    for (const Json &t : d.sablonlar)
        d.sonrakiId = std::max(d.sonrakiId, t.value("id", qint64(0)) + 1);
    const Json logolar = s.value("logolar", Json::object());
    for (auto it = logolar.begin(); it != logolar.end(); ++it)
        d.logolar.insert(QString::fromStdString(it.key()),
                         QByteArray::fromBase64(QByteArray::fromStdString(it.value().get<std::string>())));
    d.onizleme = belge("onizleme");
    // Without a shared order list the orders are skipped, and the handlers then work on an empty
    // list.
    if (DemoEtiketSiparisleri *ortak = sunucu.etiketSiparisleri())
        for (const Json &o : belge("siparisler").value("siparisler", Json::array()))
            ortak->ekle(o);
}

QString adres(const DemoSunucu &sunucu, const QString &yol) {
    // Completes a path of this server with its address. An empty path must stay empty, because the
    // print job takes that to mean there is no logo; an address that already starts with http is
    // left as it is.
    return yol.isEmpty() || yol.startsWith(QLatin1String("http")) ? yol : sunucu.adres().toString() + yol;
}

// The template map as the renderer and the print job carry it.
Json cizimHaritasi(const Json &t) {
    // Works on a copy, so the stored template keeps its fields. The logo address travels on each
    // label of the job instead.
    Json h = t;
    h.erase("logo_url");
    if (!h.contains("varsayilan_mi"))
        h["varsayilan_mi"] = 0;
    return h;
}

// The automatic queue's prints count as the order's prints here too, so the lists and the
// history do not invite printing them again by hand.
void otomatikleriKat(Durum &d, const QList<DemoEtiketSiparisleri::Siparis> &siparisler) {
    // Gathered first and placed afterwards, because the orders do not arrive sorted by print time.
    QList<std::pair<QDateTime, QString>> yeniler;
    for (const auto &s : siparisler) {
        if (!s.otomatikBasim.isValid())
            continue;
        const QString anahtar = s.kanal + u'|' + s.siparisNo;
        const QString zaman = s.otomatikBasim.toString(kZaman);
        // hazir calls this on every permitted request with the same orders, so without this set
        // each request would raise the counts again. The time is part of the key, so a later
        // automatic print of the same order still counts.
        if (d.otomatikSayilan.contains(anahtar + u'|' + zaman))
            continue;
        d.otomatikSayilan.insert(anahtar + u'|' + zaman);
        Basim &b = d.basimlar[anahtar];
        // An automatic print can be merged after a manual one that happened later. With a manual
        // print at 10:20 and an automatic one at 10:05, the first print moves back to 10:05 while
        // the last stays 10:20.
        if (b.sayi == 0 || zaman < b.ilk)
            b.ilk = zaman;
        ++b.sayi;
        // On an equal time the automatic print takes over as the last one, along with the name
        // shown for it.
        if (zaman >= b.son) {
            b.son = zaman;
            b.kullanici = s.otomatikCihaz.isEmpty() ? QStringLiteral("Otomatik baskı")
                                                    : QStringLiteral("Otomatik baskı · ") + s.otomatikCihaz;
        }
        yeniler.append({s.otomatikBasim, anahtar});
    }
    // The history reads the order of prints: the automatic ones take their place by time.
    std::sort(yeniler.begin(), yeniler.end());
    for (const auto &[zaman, anahtar] : yeniler) {
        // The order was printed again after this automatic print, so its place already follows the
        // later time and must not move back.
        if (d.basimlar[anahtar].son != zaman.toString(kZaman))
            continue;
        d.basimSirasi.removeAll(anahtar);
        // Walks back from the newest end past the orders printed later. Between entries of 10:00
        // and 10:30, a print of 10:15 lands in the middle; with equal times it goes after the
        // existing one.
        auto yer = d.basimSirasi.end();
        while (yer != d.basimSirasi.begin() && d.basimlar[*(yer - 1)].son > zaman.toString(kZaman))
            --yer;
        d.basimSirasi.insert(yer, anahtar);
    }
}

Json basimJson(const Basim &b) {
    return Json{{"sayi", b.sayi}, {"son", s8(b.son)}};
}

// {kanal: {no: {"sayi", "son"}}} of the orders that have a record.
Json basimlarJson(const Durum &d, const QList<std::pair<QString, QString>> &siparisler) {
    Json j = Json::object();
    for (const auto &[kanal, no] : siparisler)
        if (const auto it = d.basimlar.constFind(kanal + u'|' + no); it != d.basimlar.cend())
            j[s8(kanal)][s8(no)] = basimJson(*it);
    return j;
}

} // namespace

// Registers the routes on the server. The handlers share one Durum through the shared pointer,
// which keeps it alive as long as any of them exists; the server is held as a plain pointer and
// must outlive them.
void kaydet(DemoSunucu &sunucu) {
    auto d = std::make_shared<Durum>();
    DemoSunucu *sp = &sunucu;
    // First step of the permission-bound handlers: it loads the data, checks the permission, then
    // merges the automatic prints so that the handler sees current counts. A returned answer is
    // the refusal and must be sent at once; an empty result means carry on.
    const auto hazir = [d, sp](const DemoIstek &istek, const char *yetki) -> std::optional<DemoYanit> {
        yukle(*d, *sp);
        if (!demoYetkili(istek, yetki))
            return zarfHata(403, kYetkiYok);
        if (DemoEtiketSiparisleri *o = sp->etiketSiparisleri())
            otomatikleriKat(*d, o->siparisler());
        return std::nullopt;
    };
    // Hands out a list by value, so a handler that keeps pointers to its orders has to hold the
    // list in a variable of its own meanwhile.
    const auto siparisler = [sp]() {
        DemoEtiketSiparisleri *o = sp->etiketSiparisleri();
        return o ? o->siparisler() : QList<DemoEtiketSiparisleri::Siparis>();
    };
    // The default flag is worked out from varsayilanId for every answer and overwrites what the
    // template itself carries. So there is one source for it, and changing the default needs no
    // edit of the templates.
    const auto listeJson = [d, sp]() {
        Json l = Json::array();
        for (Json t : d->sablonlar) {
            t["varsayilan_mi"] = t.value("id", 0) == d->varsayilanId ? 1 : 0;
            l.push_back(std::move(t));
        }
        return l;
    };

    sunucu.yol("GET", "/kargo-etiket/sablonlar", [d, sp, hazir, listeJson](const DemoIstek &istek) {
        if (auto red = hazir(istek, "orders.view"))
            return *red;
        return zarfBasari(Json{{"sablonlar", listeJson()},
                               {"meta", d->meta},
                               {"firma_adi", s8(d->firmaAdi)},
                               {"firma_logo_url", s8(adres(*sp, d->firmaLogo))},
                               {"varsayilan_id", d->varsayilanId},
                               {"kayitli", !d->sablonlar.empty()}});
    });

    sunucu.yol("POST", "/kargo-etiket/sablon", [d, hazir](const DemoIstek &istek) {
        if (auto red = hazir(istek, "ecommerce.edit"))
            return *red;
        // A body that is not an object becomes an empty one and is then refused for its missing
        // name. The name is required for an update too.
        Json govde = istek.govdeJson.is_object() ? istek.govdeJson : Json::object();
        if (metin(govde, "ad").isEmpty())
            return zarfHata(422, QStringLiteral("Şablon adı boş olamaz."));
        // A missing, zero or negative id asks for a new template; a positive one must already
        // exist.
        const qint64 id = govde.value("id", qint64(0));
        Json *var = id > 0 ? d->sablon(id) : nullptr;
        if (id > 0 && !var)
            return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
        if (!var) {
            // The id and the active state are set here whatever the body says, so a new template
            // always starts out active.
            govde["id"] = d->sonrakiId++;
            govde["aktif"] = 1;
            d->sablonlar.push_back(govde);
            var = &d->sablonlar.back();
            // The first template becomes the default, as does a new one when the id on record no
            // longer leads to a template.
            if (d->varsayilanId == 0 || !d->sablon(d->varsayilanId))
                d->varsayilanId = govde.value("id", qint64(0));
        } else {
            // Just the fields that were sent are replaced; a body without "logo_yol" leaves the
            // template's logo as it was.
            for (auto it = govde.begin(); it != govde.end(); ++it)
                (*var)[it.key()] = it.value();
        }
        return zarfBasari(Json{{"sablon", *var}});
    });

    sunucu.yol("POST", "/kargo-etiket/sablon/sil", [d, hazir, listeJson](const DemoIstek &istek) {
        if (auto red = hazir(istek, "ecommerce.edit"))
            return *red;
        const qint64 id = istek.alan("id").is_number() ? istek.alan("id").get<qint64>() : 0;
        auto &l = d->sablonlar;
        const auto it =
            std::find_if(l.begin(), l.end(), [id](const Json &t) { return t.value("id", 0) == id; });
        if (it == l.end())
            return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
        // Read before the erase, which makes the iterator invalid.
        const QString logo = metin(*it, "logo_yol");
        l.erase(it);
        // Asked after the erase, so the deleted template does not count as a user of its own logo.
        // Another template with the same logo keeps the file, and a logo outside this prefix is
        // not stored here at all.
        if (logo.startsWith(kLogoYolu) && !d->logoKullaniliyor(logo))
            d->logolar.remove(logo.mid(kLogoYolu.size()));
        // A deleted default hands its role to the first template left, or to 0, meaning none, when
        // the list is empty.
        if (d->varsayilanId == id)
            d->varsayilanId = l.empty() ? 0 : l[0].value("id", qint64(0));
        return zarfBasari(Json{{"sablonlar", listeJson()}});
    });

    sunucu.yol("POST", "/kargo-etiket/sablon/varsayilan", [d, hazir, listeJson](const DemoIstek &istek) {
        if (auto red = hazir(istek, "ecommerce.edit"))
            return *red;
        const qint64 id = istek.alan("id").is_number() ? istek.alan("id").get<qint64>() : 0;
        Json *t = d->sablon(id);
        if (!t)
            return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
        // A template without the field counts as active.
        if (!t->value("aktif", 1))
            return zarfHata(409, QStringLiteral("Pasif şablon varsayılan yapılamaz."),
                            Json{{"data", Json{{"sebep", "sablon_pasif"}}}});
        d->varsayilanId = id;
        return zarfBasari(Json{{"sablonlar", listeJson()}});
    });

    sunucu.yol("POST", "/kargo-etiket/sablon/durum", [d, hazir](const DemoIstek &istek) {
        if (auto red = hazir(istek, "ecommerce.edit"))
            return *red;
        const qint64 id = istek.alan("id").is_number() ? istek.alan("id").get<qint64>() : 0;
        Json *t = d->sablon(id);
        if (!t)
            return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
        if (id == d->varsayilanId && !istek.alan("aktif").is_null() && istek.alan("aktif") == 0)
            return zarfHata(409, QStringLiteral("Varsayılan şablon pasif yapılamaz."));
        (*t)["aktif"] = istek.alan("aktif") == 1 || istek.alan("aktif") == true ? 1 : 0;
        return zarfBasari(Json{{"sablon", *t}});
    });

    sunucu.yol("POST", "/kargo-etiket/logo", [d, hazir](const DemoIstek &istek) {
        if (auto red = hazir(istek, "ecommerce.edit"))
            return *red;
        const auto parcalar = cokParca(istek);
        // Points into parcalar, which therefore has to live until the file is copied. If several
        // parts match, the last one is used.
        const DemoParca *logo = nullptr;
        if (parcalar)
            for (const DemoParca &p : *parcalar)
                if (p.ad == QLatin1String("logo") && p.dosyaAdi)
                    logo = &p;
        // A body that is not multipart, a missing logo part and an empty file all end here.
        if (!logo || logo->veri.isEmpty())
            return zarfHata(422, QStringLiteral("Logo dosyası gelmedi."));
        // The metadata's rules, as the editor checks them before it sends.
        const Json kural = d->meta.value("logo", Json::object());
        // Without a rule in the metadata the limit is 2097152 bytes, which the message shows as 2
        // MB. A file of exactly the limit is accepted.
        const qint64 azami = kural.value("azami_bayt", qint64(2097152));
        if (logo->veri.size() > azami)
            return zarfHata(422,
                            QStringLiteral("Logo en fazla %1 MB olabilir.").arg(double(azami) / 1048576.0));
        // Takes the text after the last dot, so "firma.logo.PNG" gives "png".
        QString uzanti = logo->dosyaAdi->section(u'.', -1).toLower();
        // Both spellings are checked and stored as "jpg", so the list of types has to use that
        // one.
        if (uzanti == QLatin1String("jpeg"))
            uzanti = QStringLiteral("jpg");
        QList<QString> turler = metinler(kural.value("turler", Json::array()));
        if (turler.isEmpty())
            turler = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("webp"),
                      QStringLiteral("svg")};
        // A name without a dot comes through whole as its own extension, so a file called just
        // "png" would pass the type check if the dot were not asked for.
        if (!logo->dosyaAdi->contains(u'.') || !turler.contains(uzanti))
            return zarfHata(422, QStringLiteral("Bu dosya türü logo olarak yüklenemez."));
        QByteArray veri = logo->veri;
        bool sterilize = false;
        // An SVG's scripts are taken out, as the server does before it keeps the file.
        if (uzanti == QLatin1String("svg")) {
            // The lazy match stops at the first closing tag, so drawing elements between two
            // scripts survive, and the dot option lets a script span several lines.
            static const QRegularExpression betik(QStringLiteral("<script\\b.*?</script\\s*>"),
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::DotMatchesEverythingOption);
            // This local text hides the helper function of the same name until the block ends.
            QString metin = QString::fromUtf8(veri);
            // Has to be asked before the removal, after which there would be nothing left to find.
            sterilize = metin.contains(betik);
            metin.remove(betik);
            veri = metin.toUtf8();
        }
        // The stored name comes from the counter; of the uploaded name just the extension is used.
        // The first PNG becomes "logo-1.png".
        const QString ad = QStringLiteral("logo-%1.%2").arg(++d->logoSirasi).arg(uzanti);
        d->logolar.insert(ad, veri);
        return zarfBasari(Json{{"logo_yol", s8(kLogoYolu + ad)}, {"sterilize", sterilize}});
    });

    // Drops an upload that no template keeps; a logo a template holds stays.
    sunucu.yol("POST", "/kargo-etiket/logo-sil", [d, hazir](const DemoIstek &istek) {
        if (auto red = hazir(istek, "ecommerce.edit"))
            return *red;
        const QString yol = metin(istek.govdeJson, "logo_yol");
        if (!yol.startsWith(kLogoYolu))
            return zarfHata(404, QStringLiteral("Logo bulunamadı."));
        if (d->logoKullaniliyor(yol))
            return zarfHata(409, QStringLiteral("Logo bir şablonda kullanılıyor."));
        // Removing a name that is not stored changes nothing and still answers with success, so
        // the call can be repeated.
        d->logolar.remove(yol.mid(kLogoYolu.size()));
        return zarfBasari(Json{{"sablon", Json()}});
    });

    sunucu.yol("GET", "/kargo-etiket/onizleme-verisi", [d, hazir](const DemoIstek &istek) {
        if (auto red = hazir(istek, "orders.view"))
            return *red;
        return zarfBasari(d->onizleme);
    });

    // Collects the labels without counting a manual print; that happens when the client reports
    // through /kargo-etiket/basildi.
    sunucu.yol("POST", "/kargo-etiket/is", [d, sp, hazir, siparisler](const DemoIstek &istek) {
        if (auto red = hazir(istek, "orders.edit"))
            return *red;
        // The template: the one asked for, else the firm's default.
        const qint64 sablonId =
            istek.alan("sablon_id").is_number() ? istek.alan("sablon_id").get<qint64>() : 0;
        // Stays an empty object when no template was asked for and there is no default; the job is
        // still answered.
        Json sablon = Json::object();
        if (sablonId > 0) {
            const Json *t = d->sablon(sablonId);
            if (!t)
                return zarfHata(404, QStringLiteral("Şablon bulunamadı."),
                                Json{{"data", Json{{"sebep", "sablon_yok"}}}});
            if (!t->value("aktif", 1))
                return zarfHata(409, QStringLiteral("Seçilen şablon pasif; başka bir şablon seçin."),
                                Json{{"data", Json{{"sebep", "sablon_pasif"}}}});
            sablon = *t;
        } else if (const Json *t = d->sablon(d->varsayilanId)) {
            sablon = *t;
        }
        // The template's own logo comes before the firm's. If both are empty, the labels keep
        // whatever logo address they already have.
        const QString logo =
            adres(*sp, metin(sablon, "logo_yol").isEmpty() ? d->firmaLogo : metin(sablon, "logo_yol"));
        sablon["varsayilan_mi"] = sablon.value("id", 0) == d->varsayilanId ? 1 : 0;

        // bulunan holds pointers into this list, so it must stay unchanged and alive until the
        // labels are built.
        const QList<DemoEtiketSiparisleri::Siparis> tum = siparisler();
        const QList<QString> barkodlar = metinler(istek.alan("barkodlar"));
        const QString kanal = metin(istek.govdeJson, "kanal");
        QList<const DemoEtiketSiparisleri::Siparis *> bulunan;
        Json eksikler = Json::array();
        // Two parcels of one order can be scanned one after the other. The order is taken once,
        // since all its labels are printed together anyway.
        const auto ekle = [&bulunan](const DemoEtiketSiparisleri::Siparis *s) {
            if (!bulunan.contains(s))
                bulunan << s;
        };
        // Barcodes take precedence: when there is at least one, the channel and the order numbers
        // of the request are not used.
        if (!barkodlar.isEmpty()) {
            for (const QString &b : barkodlar) {
                const auto it = std::find_if(tum.begin(), tum.end(), [&b](const auto &s) {
                    // A scanned code may be the order number, the order's tracking number or that
                    // of a single parcel. The first order that fits is taken, whatever its
                    // channel.
                    if (s.siparisNo == b || s.takipNo == b)
                        return true;
                    return std::any_of(s.etiketler.begin(), s.etiketler.end(),
                                       [&b](const Json &e) { return metin(e, "takip_no") == b; });
                });
                if (it == tum.end())
                    eksikler.push_back(Json{{"no", s8(b)}, {"sebep", "bulunamadi"}});
                else
                    ekle(&*it);
            }
        } else {
            // Without any numbers the answer carries a single "no_yok" entry and no labels, rather
            // than an error.
            const QList<QString> nolar = metinler(istek.alan("nolar"));
            if (nolar.isEmpty())
                eksikler.push_back(Json{{"kanal", s8(kanal)}, {"no", ""}, {"sebep", "no_yok"}});
            // Tells a wrong number in a known channel ("bulunamadi") from a channel that has no
            // label orders at all ("kanal_yok").
            const bool kanalVar =
                std::any_of(tum.begin(), tum.end(), [&kanal](const auto &s) { return s.kanal == kanal; });
            for (const QString &no : nolar) {
                const auto it = std::find_if(tum.begin(), tum.end(), [&](const auto &s) {
                    return s.kanal == kanal && s.siparisNo == no;
                });
                if (it == tum.end())
                    eksikler.push_back(Json{{"kanal", s8(kanal)},
                                            {"no", s8(no)},
                                            {"sebep", kanalVar ? "bulunamadi" : "kanal_yok"}});
                else
                    ekle(&*it);
            }
        }
        Json etiketler = Json::array(), uyarilar = Json::array(), kiralar = Json::array();
        QList<std::pair<QString, QString>> anahtarlar;
        for (const auto *s : std::as_const(bulunan)) {
            anahtarlar.append({s->kanal, s->siparisNo});
            for (Json e : s->etiketler) {
                if (!logo.isEmpty())
                    e["logo_url"] = s8(logo);
                etiketler.push_back(std::move(e));
            }
            // A leased order is still included in the job; the user is warned that the automatic
            // printing holds it at the moment.
            if (s->kirada) {
                kiralar.push_back(s8(s->kanal + u'|' + s->siparisNo));
                uyarilar.push_back(s8(s->siparisNo + QStringLiteral(": sipariş şu an otomatik yazdırmada.")));
            }
        }
        return zarfBasari(Json{{"etiketler", etiketler},
                               {"sablon", cizimHaritasi(sablon)},
                               {"uyarilar", uyarilar},
                               {"eksikler", eksikler},
                               {"oto_kirada", kiralar},
                               {"basimlar", basimlarJson(*d, anahtarlar)}});
    });

    sunucu.yol("POST", "/kargo-etiket/basildi", [d, sp, hazir, siparisler](const DemoIstek &istek) {
        if (auto red = hazir(istek, "orders.edit"))
            return *red;
        // One body for both ways of writing, directly or through tekrarsizYaz. It captures by
        // reference, so it must run before the handler returns.
        const auto yaz = [&]() {
            const QList<DemoEtiketSiparisleri::Siparis> tum = siparisler();
            const QString simdi = demoSimdi().toString(kZaman);
            const QString kullanici = QString::fromStdString(istek.kullanici.value("name", std::string()));
            Json bulunamayanlar = Json::array();
            QList<std::pair<QString, QString>> kaydedilen;
            for (const Json &o : istek.alan("ogeler").is_array() ? istek.alan("ogeler") : Json::array()) {
                const QString kanal = metin(o, "kanal"), no = metin(o, "siparis_no");
                const bool var = std::any_of(tum.begin(), tum.end(), [&](const auto &s) {
                    return s.kanal == kanal && s.siparisNo == no;
                });
                // A marketplace order outside the label orders counts on its own row.
                DemoPazaryeriBasimlari *pazaryeri = sp->pazaryeriBasimlari();
                // The marketplace is asked just for orders missing from the label orders, because
                // that call does the counting on its own row. An order known to neither is
                // reported back, and the rest are still recorded.
                if (!var && !(pazaryeri && pazaryeri->basildi(kanal, no))) {
                    bulunamayanlar.push_back(Json{{"kanal", s8(kanal)}, {"siparis_no", s8(no)}});
                    continue;
                }
                const QString anahtar = kanal + u'|' + no;
                // Each entry counts as one print, so an order listed twice in a report goes up by
                // two.
                Basim &b = d->basimlar[anahtar];
                if (b.sayi == 0)
                    b.ilk = simdi;
                ++b.sayi;
                b.son = simdi;
                b.kullanici = kullanici;
                // Taking the key out before appending keeps it in the list once and moves it to
                // the newest end, where the history starts.
                d->basimSirasi.removeAll(anahtar);
                d->basimSirasi << anahtar;
                kaydedilen.append({kanal, no});
                if (DemoEtiketSiparisleri *ortak = sp->etiketSiparisleri())
                    ortak->elleBasildi(kanal, no);
            }
            return zarfBasari(Json{{"kaydedilen", kaydedilen.size()},
                                   {"basimlar", basimlarJson(*d, kaydedilen)},
                                   {"bulunamayanlar", bulunamayanlar}});
        };
        // A report without the header is written each time it arrives, so a client that may send
        // again needs to supply an id.
        const QString id = QString::fromUtf8(istek.baslik("X-Istek-Kimligi")).trimmed();
        if (id.isEmpty())
            return yaz();
        return tekrarsizYaz(sp->veri(), kBildirimler, QStringLiteral("basildi"), id, istek, QString(), yaz);
    });

    sunucu.yol("POST", "/kargo-etiket/basimlar", [d, hazir](const DemoIstek &istek) {
        if (auto red = hazir(istek, "orders.view"))
            return *red;
        const QString kanal = metin(istek.govdeJson, "kanal");
        QList<std::pair<QString, QString>> l;
        for (const QString &no : metinler(istek.alan("nolar")))
            l.append({kanal, no});
        Json b = basimlarJson(*d, l);
        // The channel is present even when none of its orders was printed, so the client can look
        // it up without a special case.
        if (!b.contains(s8(kanal)))
            b[s8(kanal)] = Json::object();
        return zarfBasari(Json{{"basimlar", b}});
    });

    sunucu.yol("GET", "/kargo-etiket/basim-gecmisi", [d, hazir, siparisler](const DemoIstek &istek) {
        if (auto red = hazir(istek, "orders.view"))
            return *red;
        const QString kanal = istek.sorguDegeri(QStringLiteral("kanal")).trimmed();
        // A missing or unreadable limit converts to 0 and is raised to 1; 900 is lowered to 500.
        const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 500);
        const QList<DemoEtiketSiparisleri::Siparis> tum = siparisler();
        Json satirlar = Json::array();
        // Runs from the newest print to the oldest. The limit counts rows already added, so prints
        // of other channels do not use it up.
        for (auto it = d->basimSirasi.crbegin(); it != d->basimSirasi.crend() && int(satirlar.size()) < limit;
             ++it) {
            // Splits at the first bar, so an order number may contain one but a channel may not.
            const QString k = it->section(u'|', 0, 0), no = it->section(u'|', 1);
            if (!kanal.isEmpty() && k != kanal)
                continue;
            const Basim &b = d->basimlar[*it];
            const auto s = std::find_if(tum.begin(), tum.end(),
                                        [&](const auto &x) { return x.kanal == k && x.siparisNo == no; });
            // A printed order that is not among the label orders, such as one counted by the
            // marketplace, shows its channel code in place of the name.
            satirlar.push_back(Json{{"kanal", s8(k)},
                                    {"kanal_adi", s8(s == tum.end() ? k : s->kanalAdi)},
                                    {"siparis_no", s8(no)},
                                    {"sayi", b.sayi},
                                    {"ilk", s8(b.ilk)},
                                    {"son", s8(b.son)},
                                    {"kullanici", s8(b.kullanici)}});
        }
        return zarfBasari(Json{{"satirlar", satirlar}});
    });

    sunucu.yol("GET", "/kargo-etiket/yeni-siparisler", [d, hazir, siparisler](const DemoIstek &istek) {
        if (auto red = hazir(istek, "orders.view"))
            return *red;
        const QString kanal = istek.sorguDegeri(QStringLiteral("kanal")).trimmed();
        const bool basilmislar = istek.sorguDegeri(QStringLiteral("basilmislar")) == QLatin1String("1");
        const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 500);
        Json ogeler = Json::array();
        int toplam = 0, basilmis = 0;
        for (const auto &s : siparisler()) {
            if (s.kanal != kanal)
                continue;
            // Counted before any filter, and the loop goes on once the list is full, so the
            // numbers cover the whole channel and not just the rows sent.
            ++toplam;
            const auto b = d->basimlar.constFind(kanal + u'|' + s.siparisNo);
            const bool basildi = b != d->basimlar.cend();
            basilmis += basildi;
            if ((basildi && !basilmislar) || int(ogeler.size()) >= limit)
                continue;
            // Every parcel needs a tracking number or an official image; one parcel without either
            // makes the order count as lacking tracking.
            const bool takip = std::all_of(s.etiketler.begin(), s.etiketler.end(), [](const Json &e) {
                return !metin(e, "takip_no").isEmpty() || e.contains("resmi_png");
            });
            ogeler.push_back(Json{{"siparis_no", s8(s.siparisNo)},
                                  {"tarih", s8(s.tarih.toString(kZaman))},
                                  {"alici", s8(s.alici)},
                                  {"takip_var", takip},
                                  {"etiket_sayisi", s.etiketler.size()},
                                  {"basim", basildi ? basimJson(*b) : Json()}});
        }
        // "fazla" compares the orders that qualify with the limit. With 12 orders, 4 of them
        // printed, and a limit of 5, leaving out the printed ones gives 8 > 5, so there are more
        // than were sent.
        return zarfBasari(Json{{"ogeler", ogeler},
                               {"fazla", toplam - (basilmislar ? 0 : basilmis) > limit},
                               {"sayilar", Json{{"toplam", toplam},
                                                {"basilmamis", toplam - basilmis},
                                                {"basilmis", basilmis},
                                                {"sinirli", false}}}});
    });

    sunucu.kokYol("GET", "/demo/kargo-etiket-logo/:ad", [d, sp](const DemoIstek &istek) {
        // A logo can be the first thing requested, before any handler that goes through hazir, so
        // the data is loaded here as well.
        yukle(*d, *sp);
        const auto it = d->logolar.constFind(istek.parametre(QStringLiteral("ad")));
        if (it == d->logolar.cend())
            return zarfHata(404, QStringLiteral("Logo bulunamadı."));
        const bool svg = it.key().endsWith(QLatin1String(".svg"));
        return DemoYanit::ham(*it, svg ? QByteArrayLiteral("image/svg+xml") : QByteArrayLiteral("image/png"));
    });

    // The stored logo files, so a test can see that no abandoned upload stayed behind.
    sunucu.kokYol("GET", "/_demo/kargo-etiket/logolar", [d, sp](const DemoIstek &) {
        yukle(*d, *sp);
        // A hash has no fixed key order; sorting makes the answer the same from run to run.
        QList<QString> adlar = d->logolar.keys();
        std::sort(adlar.begin(), adlar.end());
        Json l = Json::array();
        for (const QString &a : adlar)
            l.push_back(s8(kLogoYolu + a));
        return zarfBasari(Json{{"logolar", l}});
    });

    sunucu.kokYol("POST", "/_demo/kargo-etiket", [d, sp](const DemoIstek &istek) {
        yukle(*d, *sp);
        const Json okunan = jsonOku(istek.govde);
        // A body without this field leaves the delay as it stands, so the route can also be called
        // just to read the counts.
        if (okunan.is_object() && okunan.contains("resmi_gecikme_ms")) {
            DemoAnahtari &g = sp->anahtarlar().gecikme;
            // Starts from a fresh setting so that nothing from an earlier use of the shared delay
            // switch remains.
            g = DemoAnahtari{};
            // A negative value becomes 0, and one above the server's longest delay is cut down to
            // it.
            g.deger = std::clamp(okunan.value("resmi_gecikme_ms", 0), 0, DemoAnahtarlari::kEnUzunGecikmeMs);
            g.yolOneki = QStringLiteral("/kargo-etiket/is");
        }
        // The keys here are the flat "kanal|no" texts, not the nested channel and number objects
        // of the other answers.
        Json basimlar = Json::object();
        for (auto it = d->basimlar.cbegin(); it != d->basimlar.cend(); ++it)
            basimlar[s8(it.key())] = it->sayi;
        return zarfBasari(Json{{"basimlar", basimlar}});
    });
}

} // namespace tarvix::demo::kargo_etiket
