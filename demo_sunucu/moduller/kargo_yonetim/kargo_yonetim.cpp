// The demo company's shipping management ("/kargo-yonetim…"): the desi price table (desi 1–30,
// 40, 50 and 100; three Geliver carriers, whose hand-entered cells are locked, and one carrier
// added by hand), the connected web store with its shipping rules, carriers and parcel settings,
// the trial, the CSV export and import with its preview, the Geliver pull and the send to the
// store (the product desi and its equalising are in kargo_yonetim_desi.cpp). Every table write answers with
// the new "tablo"; writes need "cargo.edit" (403), reads "cargo.view". The data is made here from fixed
// numbers, the same on every day.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace tarvix::demo::kargo_yonetim {

namespace {

// The text of both permission guards in kaydet, so a refused read and a refused write give the
// same message with their 403.
const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");
// The one rule that bir hands to tekrarsizYaz for each kind of write it guards; the kinds are told
// apart by the tur argument and not by separate rules.
const TekrarKurali kTekrar{.belge = QStringLiteral("kargo_yonetim_istekler"),
                           .alan = "",
                           .cakismaKodu = QStringLiteral("ISTEK_ID_KULLANILDI"),
                           .cakismaMesaji =
                               QStringLiteral("Bu istek kimliği başka bir kayıt için kullanıldı."),
                           .govdeyleKarsilastir = true};

std::string s8(const QString &s) {
    return s.toStdString();
}

// Turns a JSON value into text so that "5" and 5 compare alike. Strings are trimmed and numbers
// are printed; null, booleans, arrays and objects give an empty string, which callers treat as
// "not given".
QString metin(const Json &j) {
    if (j.is_string())
        return QString::fromStdString(j.get<std::string>()).trimmed();
    if (j.is_number_integer())
        return QString::number(j.get<qint64>());
    if (j.is_number())
        return QString::number(j.get<double>());
    return {};
}

// Reads a number that may have been typed as text, with a comma or a point as decimal mark: "12,5"
// gives 12.5. A thousands mark is not understood, as "1.250,50" becomes "1.250.50" and fails;
// fiyatOku handles that form. Empty text and other JSON types give nullopt.
std::optional<double> sayi(const Json &j) {
    if (j.is_number())
        return j.get<double>();
    if (j.is_string()) {
        bool ok = false;
        const double d =
            QString::fromStdString(j.get<std::string>()).trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

// Rounds to two decimals, so 94.962 becomes 94.96. Prices pass through here before they are stored
// or compared, which keeps sums of doubles from showing stray digits.
double kurus(double x) {
    return std::round(x * 100.0) / 100.0;
}

// The whole state of the module, shared by the handlers in kaydet. A price is found in two steps,
// hucreler[sutun_kodu][desi as text], and each cell holds "t", the price, and "kl", 1 when a pull
// must leave it alone. A cell that is absent means the carrier has no price for that desi.
struct Durum {
    Json sutunlar = Json::array();
    // The rows of the table, in no guaranteed order: writes append a new desi at the end, so code
    // that needs ascending rows sorts a copy first.
    QList<int> desiler;
    Json hucreler = Json::object();
    // Number for the next hand-added column. It starts at 2 because kur already uses "elle-1", and
    // it only goes up, so the code of a deleted column is not given out again.
    int sonrakiElle = 2;
    int cekim = 0; // Geliver pulls so far: each moves the prices a little
    Json site = Json::object();
    QString fiyatTuru = QStringLiteral("dahil");
    QString sonGonderim, sonDurum = QStringLiteral("Gönderildi");
    Json kural = Json::object();
    Json gosterim = Json::object();
    Json firmalar = Json::array();

    // Finds a column by its code, or gives nullptr. The pointer leads into the sutunlar array, so
    // it must not be used after a column is added or the array is replaced.
    Json *sutun(const QString &kod) {
        for (Json &s : sutunlar)
            if (metin(s.value("sutun_kodu", Json())) == kod)
                return &s;
        return nullptr;
    }
};

// Price for 1 desi plus a fixed step for each further desi, raised by 2% of that base for each
// pull (not compounded). With sira 0, desi 5 and cekim 1: 64.90 + 9.40 * 4 = 102.50, times 1.02 =
// 104.55. sira is used as an index unchecked, so it must be 0, 1 or 2.
double geliverFiyati(int sira, int desi, int cekim) {
    static const double taban[] = {64.90, 71.50, 58.75};
    static const double adim[] = {9.40, 8.80, 10.25};
    return kurus((taban[sira] + adim[sira] * (desi - 1)) * (1.0 + 0.02 * cekim));
}

// Fills a fresh Durum with the starting data. It appends to desiler and does not clear it, so
// calling it on a filled state would double the rows.
void kur(Durum &d) {
    const auto sutun = [](const char *kod, const char *ad, int sitede, const char *kaynak) {
        return Json{{"sutun_kodu", kod}, {"ad", ad}, {"aktif", 1}, {"sitede", sitede}, {"kaynak", kaynak}};
    };
    // The order of this array is the column order in the table, the CSV and the trial results.
    // "aktif" hides or shows a column, while "sitede" marks it for the store; "kaynak" decides
    // whether sutun-sil hides or removes it.
    d.sutunlar = Json::array(
        {sutun("yurtici", "Yurtiçi Kargo", 1, "geliver"), sutun("aras", "Aras Kargo", 1, "geliver"),
         sutun("mng", "MNG Kargo", 0, "geliver"), sutun("elle-1", "Şehir İçi Kurye", 0, "elle")});
    for (int i = 1; i <= 30; ++i)
        d.desiler << i;
    d.desiler << 40 << 50 << 100;
    const char *geliver[] = {"yurtici", "aras", "mng"};
    // s indexes both the geliver codes here and the price tables in geliverFiyati, so the two
    // orders must stay the same, here and in geliver-cek.
    for (int s = 0; s < 3; ++s)
        for (int desi : d.desiler) {
            // The first three desi of Yurtiçi were agreed by hand, MNG carries up to 50 desi.
            if (s == 2 && desi > 50)
                continue;
            // The locked cells cost 60, 65 and 70 for 1, 2 and 3 desi, where the formula would
            // give 64.90, 74.30 and 83.70. Their "kl" of 1 makes geliver-cek pass them by.
            const bool kilitli = s == 0 && desi <= 3;
            d.hucreler[geliver[s]][std::to_string(desi)] =
                Json{{"t", kilitli ? 55.0 + 5 * desi : geliverFiyati(s, desi, 0)}, {"kl", kilitli ? 1 : 0}};
        }
    // The hand-added column runs from 102.50 at 1 desi to 215.00 at 10 and has no cells above
    // that, so a trial with more than 10 desi lists it among the carriers that cannot take the
    // parcel.
    for (int desi = 1; desi <= 10; ++desi)
        d.hucreler["elle-1"][std::to_string(desi)] = Json{{"t", kurus(90.0 + 12.5 * desi)}, {"kl", 1}};
    d.site = Json{
        {"desi_sistemi", true}, {"varsayilan_desi", 2}, {"bol", true}, {"bol_esik", 30}, {"paket_max", 30}};
    d.sonGonderim = demoSimdi().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    d.kural = Json{{"kargo_sistemi", true},
                   {"kargo_sabit", true},
                   {"kargo_sabit_ucret", 79.9},
                   {"kargo_limit", 750},
                   {"kargo_limit_urundetay", true}};
    d.gosterim = Json{{"kargo_limit_sepet", true},
                      {"kargo_limit_sepet_button", "button-green"},
                      {"kargo_limit_sepet_button_size", "button-2x"},
                      {"kargo_limit_sepet_sayac", false},
                      {"kargo_limit_sepet_sayac_button", ""}};
    d.firmalar = Json::array({Json{{"id", 1},
                                   {"baslik", "Yurtiçi Kargo"},
                                   {"durum", true},
                                   {"takip_url", "https://takip.yurtici.test/?kod="}},
                              Json{{"id", 2},
                                   {"baslik", "Aras Kargo"},
                                   {"durum", true},
                                   {"takip_url", "https://kargotakip.aras.test/"}},
                              Json{{"id", 3}, {"baslik", "MNG Kargo"}, {"durum", false}, {"takip_url", ""}}});
}

// Builds the table as the client sees it. The rows are sorted in a copy because the state is const
// here and may hold later additions at the end. Cells go out as stored, so a desi in "desiler" may
// have no entry under a given column.
Json tabloJson(const Durum &d) {
    QList<int> desiler = d.desiler;
    std::sort(desiler.begin(), desiler.end());
    Json l = Json::array();
    for (int x : desiler)
        l.push_back(x);
    return Json{{"geliver", Json{{"kurulu", true}}},
                {"sutunlar", d.sutunlar},
                {"desiler", l},
                {"hucreler", d.hucreler}};
}

// Counts the columns that would go to the store. Both flags are needed: a column hidden by
// sutun-sil keeps its "sitede" of 1 but no longer counts. The starting data gives 2.
int sitedeSayisi(const Durum &d) {
    int n = 0;
    for (const Json &s : d.sutunlar)
        if (s.value("sitede", 0) == 1 && s.value("aktif", 0) == 1)
            ++n;
    return n;
}

// Common answer of the table writes, to be built after the change so that it carries the new
// state. The "site" part is a constant success: a table write sends nothing to the store and
// leaves sonGonderim as it was.
Json yazmaYaniti(const Durum &d, const DemoIstek &istek) {
    return Json{{"tablo", tabloJson(d)},
                {"yazabilir", demoYetkili(istek, "cargo.edit")},
                {"site", Json{{"ok", true}, {"mesaj", ""}}}};
}

// Quotes a cell that holds the separator or a quote, doubling inner quotes: A;B becomes "A;B".
// Other text passes unchanged.
QString csvHucresi(QString s) {
    if (s.contains(u';') || s.contains(u'"'))
        s = u'"' + s.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return s;
}

// Writes the table with one line per desi, hidden columns included. The first header is "Desi" and
// the others are column names, which is what ice-aktar needs to match an exported file to the same
// columns.
QByteArray disaAktar(const Durum &d) {
    QStringList satirlar;
    QStringList baslik{QStringLiteral("Desi")};
    for (const Json &s : d.sutunlar)
        baslik << csvHucresi(metin(s.value("ad", Json())));
    satirlar << baslik.join(u';');
    QList<int> desiler = d.desiler;
    std::sort(desiler.begin(), desiler.end());
    for (int desi : desiler) {
        QStringList satir{QString::number(desi)};
        for (const Json &s : d.sutunlar) {
            const Json h = d.hucreler.value(s.value("sutun_kodu", std::string()), Json::object())
                               .value(std::to_string(desi), Json());
            // Prices get two decimals and a decimal comma, so 64.9 becomes 64,90. A missing cell
            // still adds an empty string; without it the later prices in the line would shift one
            // column to the left.
            satir << (h.is_object() ? QString::number(h.value("t", 0.0), 'f', 2).replace(u'.', u',')
                                    : QString());
        }
        satirlar << satir.join(u';');
    }
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding and show Turkish letters correctly.
    return QByteArray("\xEF\xBB\xBF") + satirlar.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// A CSV or TXT table: the first line the header, ";" or "," or a tab between the cells.
QList<QStringList> csvOku(const QByteArray &bayt) {
    QString m = QString::fromUtf8(bayt);
    // A mark left at the front would become part of the first header, and the comparison with
    // "desi" in ice-aktar would fail.
    if (m.startsWith(QChar(0xFEFF)))
        m.remove(0, 1);
    // Blank lines are dropped here, so the line numbers in the import errors count non-empty
    // lines.
    const QStringList satirlar =
        m.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    // The header line alone decides the separator for the whole file: ";" wins, then a tab, then a
    // comma. The comma comes last because it is also the decimal mark in prices; a comma-separated
    // file therefore has to write its prices with a point.
    QChar ayirici = u';';
    if (!satirlar.isEmpty() && !satirlar.first().contains(u';'))
        ayirici = satirlar.first().contains(u'\t') ? u'\t' : u',';
    QList<QStringList> l;
    for (const QString &s : satirlar) {
        QStringList h = s.split(ayirici);
        for (QString &x : h)
            x = x.trimmed().remove(u'"');
        l << h;
    }
    return l;
}

// Reads a price as written in a table. When a comma is present, points are thousands marks:
// "₺1.250,50" becomes 1250.50. Without a comma a point is the decimal mark, so "1250.50" gives the
// same value. Zero is accepted; empty, negative or unreadable text gives nullopt.
std::optional<double> fiyatOku(QString s) {
    s = s.trimmed().remove(QStringLiteral("₺")).trimmed();
    if (s.contains(u','))
        s = s.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || d < 0)
        return std::nullopt;
    return d;
}

} // namespace

void desiKaydet(DemoSunucu &sunucu); // kargo_yonetim_desi.cpp

// Registers the routes. Each handler captures the shared_ptr by value, so the state lives as long
// as the handlers do and a change made by one is seen by the others. This code does not save the
// Durum anywhere: each call of kaydet starts again from the numbers in kur.
void kaydet(DemoSunucu &sunucu) {
    desiKaydet(sunucu);
    auto d = std::make_shared<Durum>();
    kur(*d);
    // A plain pointer that bir uses at request time, so the server object must outlive the
    // handlers registered on it.
    DemoSunucu *sp = &sunucu;
    // The guards return a finished 403 answer or nothing. Handlers call one first and go on only
    // when it is empty, so a refused request neither changes state nor reaches bir.
    const auto okuma = [](const DemoIstek &istek) -> std::optional<DemoYanit> {
        if (!demoYetkili(istek, "cargo.view"))
            return zarfHata(403, kYetkiYok);
        return std::nullopt;
    };
    const auto yazma = [](const DemoIstek &istek) -> std::optional<DemoYanit> {
        if (!demoYetkili(istek, "cargo.edit"))
            return zarfHata(403, kYetkiYok);
        return std::nullopt;
    };
    // A write once per "X-Istek-Kimligi" (a request without one is carried out every time).
    const auto bir = [sp](const DemoIstek &istek, const QString &tur,
                          const std::function<DemoYanit()> &uret) {
        const QString id = QString::fromUtf8(istek.baslik("X-Istek-Kimligi")).trimmed();
        if (id.isEmpty())
            return uret();
        return tekrarsizYaz(sp->veri(), kTekrar, tur, id, istek, QString(), uret);
    };

    sunucu.yol("GET", "/kargo-yonetim", [d, okuma](const DemoIstek &istek) {
        if (auto red = okuma(istek))
            return *red;
        // The table fields sit at the top level of this answer, whereas writes nest them under
        // "tablo"; "yazabilir" tells the client whether to offer editing.
        Json t = tabloJson(*d);
        t["yazabilir"] = demoYetkili(istek, "cargo.edit");
        return zarfBasari(t);
    });

    sunucu.yol("GET", "/kargo-yonetim/site", [d, okuma](const DemoIstek &istek) {
        if (auto red = okuma(istek))
            return *red;
        return zarfBasari(Json{{"bagli", true},
                               {"url", "https://magaza.tarvix.test"},
                               {"site", d->site},
                               {"gonderilecek", sitedeSayisi(*d)},
                               {"son_gonderim", s8(d->sonGonderim)},
                               {"son_durum", s8(d->sonDurum)},
                               {"hata", ""},
                               {"fiyat_turu", s8(d->fiyatTuru)}});
    });

    sunucu.yol("POST", "/kargo-yonetim/hucre", [d, yazma, bir](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        return bir(istek, QStringLiteral("hucre"), [d, istek]() {
            const Json l = istek.alan("hucreler");
            if (!l.is_array() || l.empty())
                return zarfHata(422, QStringLiteral("Kaydedilecek hücre yok."));
            // The first pass only checks. The cells are written in a second pass, so one bad cell
            // refuses the whole batch and leaves the table untouched.
            for (const Json &h : l) {
                const QString kod = metin(h.value("sutun", Json()));
                // The type is tested first because value() with an int default throws when the
                // field holds text. Anything but an integer becomes 0, which the range check below
                // refuses.
                const int desi = h.value("desi", Json()).is_number_integer() ? h.value("desi", 0) : 0;
                const auto t = sayi(h.value("toplam", Json()));
                if (!d->sutun(kod))
                    return zarfHata(404, QStringLiteral("Kargo sütunu bulunamadı."));
                if (desi < 1 || desi > 1000 || !t || *t < 0)
                    return zarfHata(422, QStringLiteral("Geçersiz hücre: %1 desi.").arg(desi));
            }
            // The same cells passed the checks above, so sayi can be dereferenced here. A price
            // written by hand is locked with "kl" 1, and a desi not seen before becomes a new row
            // for all columns, with cells only where prices exist.
            for (const Json &h : l) {
                const int desi = h.value("desi", 0);
                d->hucreler[s8(metin(h.value("sutun", Json())))][std::to_string(desi)] =
                    Json{{"t", kurus(*sayi(h.value("toplam", Json())))}, {"kl", 1}};
                if (!d->desiler.contains(desi))
                    d->desiler << desi;
            }
            return zarfBasari(yazmaYaniti(*d, istek));
        });
    });

    sunucu.yol("POST", "/kargo-yonetim/sutun-ekle", [d, yazma, bir](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        // Guarded by bir because a repeat is not harmless: a request sent twice would add two
        // columns of the same name, elle-2 and elle-3.
        return bir(istek, QStringLiteral("sutun-ekle"), [d, istek]() {
            const QString ad = metin(istek.alan("ad"));
            if (ad.isEmpty())
                return zarfHata(422, QStringLiteral("Kargo adı boş olamaz."));
            const QString kod = QStringLiteral("elle-%1").arg(d->sonrakiElle++);
            // The new column starts off the store and without cells, so the trial lists it as
            // unable to carry until prices are entered.
            d->sutunlar.push_back(Json{
                {"sutun_kodu", s8(kod)}, {"ad", s8(ad)}, {"aktif", 1}, {"sitede", 0}, {"kaynak", "elle"}});
            return zarfBasari(yazmaYaniti(*d, istek));
        });
    });

    sunucu.yol("POST", "/kargo-yonetim/sutun-guncelle", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        Json *s = d->sutun(metin(istek.alan("sutun")));
        if (!s)
            return zarfHata(404, QStringLiteral("Kargo sütunu bulunamadı."));
        // A missing or blank name keeps the old one, so the client can send the flags alone.
        if (const QString ad = metin(istek.alan("ad")); !ad.isEmpty())
            (*s)["ad"] = s8(ad);
        // A flag that is absent or not an integer stays as it is; an integer other than 1 becomes
        // 0. Sending "aktif" 1 is also how a column hidden by sutun-sil is shown again.
        for (const char *k : {"sitede", "aktif"})
            if (const Json v = istek.alan(k); v.is_number_integer())
                (*s)[k] = v.get<int>() == 1 ? 1 : 0;
        return zarfBasari(yazmaYaniti(*d, istek));
    });

    sunucu.yol("POST", "/kargo-yonetim/kilit-ac", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        const std::string kod = s8(metin(istek.alan("sutun")));
        if (!d->sutun(QString::fromStdString(kod)))
            return zarfHata(404, QStringLiteral("Kargo sütunu bulunamadı."));
        // A column without prices has no entry in hucreler, and operator[] would create one; hence
        // the test. Unlocking leaves the prices alone: they change at the next geliver-cek, if the
        // column is one that it prices.
        if (d->hucreler.contains(kod))
            for (auto &[desi, h] : d->hucreler[kod].items())
                h["kl"] = 0;
        return zarfBasari(yazmaYaniti(*d, istek));
    });

    sunucu.yol("POST", "/kargo-yonetim/sutun-sil", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        const QString kod = metin(istek.alan("sutun"));
        Json *s = d->sutun(kod);
        if (!s)
            return zarfHata(404, QStringLiteral("Kargo sütunu bulunamadı."));
        // A Geliver column comes back with the next pull: it is hidden, never deleted.
        if (metin(s->value("kaynak", Json())) == u"geliver") {
            (*s)["aktif"] = 0;
        } else {
            // Builds a new array without the column, then drops its cells too. The assignment
            // replaces the array that s points into, so s must not be used after it. Erasing a
            // code that has no cells does nothing.
            Json kalan = Json::array();
            for (const Json &x : d->sutunlar)
                if (metin(x.value("sutun_kodu", Json())) != kod)
                    kalan.push_back(x);
            d->sutunlar = kalan;
            d->hucreler.erase(s8(kod));
        }
        return zarfBasari(yazmaYaniti(*d, istek));
    });

    sunucu.yol("POST", "/kargo-yonetim/satir-sil", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        const Json v = istek.alan("desi");
        // A value that is not an integer becomes 0. No row has that number, so nothing is removed
        // and the answer is the unchanged table.
        const int desi = v.is_number_integer() ? v.get<int>() : 0;
        d->desiler.removeAll(desi);
        // The cells go along with the row, locked ones included; if they stayed, adding the same
        // desi again later would bring back the old prices. A pull does not restore the row, since
        // it goes through desiler.
        for (auto &[kod, sutun] : d->hucreler.items())
            sutun.erase(std::to_string(desi));
        return zarfBasari(yazmaYaniti(*d, istek));
    });

    sunucu.yol("POST", "/kargo-yonetim/geliver-cek", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        // Raised before pricing, so the first pull already differs from the starting table: 4 desi
        // in the first column goes from 93.10 to 94.96.
        ++d->cekim;
        const char *geliver[] = {"yurtici", "aras", "mng"};
        for (int s = 0; s < 3; ++s) {
            Json *sutun = d->sutun(QString::fromLatin1(geliver[s]));
            if (!sutun)
                continue;
            // Covers rows added since the start as well, with the same 50 desi limit for the third
            // carrier as in kur. A hidden column is priced too, and its "aktif" is not touched.
            for (int desi : d->desiler) {
                if (s == 2 && desi > 50)
                    continue;
                // operator[] creates a null cell when there is none; null is not an object, so the
                // lock test is skipped and the cell gets filled. Locked cells keep their price.
                Json &h = d->hucreler[geliver[s]][std::to_string(desi)];
                if (h.is_object() && h.value("kl", 0) == 1)
                    continue;
                h = Json{{"t", geliverFiyati(s, desi, d->cekim)}, {"kl", 0}};
            }
        }
        return zarfBasari(yazmaYaniti(*d, istek));
    });

    // Needs just the read permission, as it looks up prices and changes nothing.
    sunucu.yol("POST", "/kargo-yonetim/dene", [d, okuma](const DemoIstek &istek) {
        if (auto red = okuma(istek))
            return *red;
        const auto desi = sayi(istek.alan("desi"));
        if (!desi || *desi <= 0)
            return zarfHata(422, QStringLiteral("Geçerli bir desi girin."));
        QList<int> desiler = d->desiler;
        std::sort(desiler.begin(), desiler.end());
        Json sonuclar = Json::array(), tasimayan = Json::array();
        for (const Json &s : d->sutunlar) {
            if (s.value("aktif", 0) != 1)
                continue;
            const Json hucreler = d->hucreler.value(s.value("sutun_kodu", std::string()), Json::object());
            std::optional<double> fiyat;
            // Takes the first row, going up, that is at least the asked desi and has a cell for
            // this carrier; this is why the rows must be sorted. Asking for 10.5 desi uses row 11,
            // which costs 158.90 in the first column at the start. A row without a cell is passed
            // over for the next larger one.
            for (int x : desiler)
                if (x >= *desi)
                    if (const Json h = hucreler.value(std::to_string(x), Json()); h.is_object()) {
                        fiyat = h.value("t", 0.0);
                        break;
                    }
            if (fiyat)
                sonuclar.push_back(Json{{"ad", s.value("ad", "")}, {"tutar", *fiyat}});
            else
                tasimayan.push_back(s.value("ad", ""));
        }
        return zarfBasari(Json{{"sonuclar", sonuclar}, {"tasimayan", tasimayan}});
    });

    sunucu.yol("GET", "/kargo-yonetim/disa-aktar", [d, okuma](const DemoIstek &istek) {
        if (auto red = okuma(istek))
            return *red;
        return DemoYanit::ham(disaAktar(*d), "text/csv; charset=utf-8")
            .baslikEkle("Content-Disposition", "attachment; filename=\"kargo-desi-fiyatlari.csv\"");
    });

    // The preview: it compares the file with the table and reports, but changes nothing. The
    // client sends the accepted cells to ice-aktar-onayla, which does the writing.
    sunucu.yol("POST", "/kargo-yonetim/ice-aktar", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        const auto parcalar = cokParca(istek);
        // Points into parcalar, which must stay alive while the file is read. The part needs a
        // file name as well, so dosyaAdi can be dereferenced below; if several parts match, the
        // last one is used.
        const DemoParca *dosya = nullptr;
        if (parcalar)
            for (const DemoParca &p : *parcalar)
                if (p.ad == u"dosya" && p.dosyaAdi)
                    dosya = &p;
        if (!dosya)
            return zarfHata(422, QStringLiteral("Dosya gönderilmedi."));
        const QString ad = dosya->dosyaAdi->toLower();
        // An .xlsx file is a ZIP archive and starts with "PK", so a workbook saved under another
        // extension is caught here too.
        if (ad.endsWith(u".xlsx") || dosya->veri.startsWith("PK"))
            return zarfHata(
                422,
                QStringLiteral("Bu sunucu Excel dosyası okuyamıyor; tabloyu CSV olarak kaydedip yükleyin."));
        if (dosya->veri.size() > 5 * 1024 * 1024)
            return zarfHata(413, QStringLiteral("Dosya 5 MB'tan büyük olamaz."));
        const QList<QStringList> satirlar = csvOku(dosya->veri);
        if (satirlar.isEmpty() || satirlar.first().value(0).compare(u"desi", Qt::CaseInsensitive) != 0)
            return zarfHata(422, QStringLiteral("İlk sütunun başlığı \"Desi\" olmalı."));
        Json sutunlar = Json::array(), hucreler = Json::array(), hatalar = Json::array();
        QStringList kodlar;
        // Matches each header to a column by name, ignoring case. A header without a match gets a
        // null code and "yeni" true. kodlar keeps one entry per header even then, so cell i of a
        // line belongs to kodlar[i - 1].
        for (qsizetype i = 1; i < satirlar.first().size(); ++i) {
            const QString baslik = satirlar.first().at(i);
            QString kod;
            for (const Json &s : d->sutunlar)
                if (metin(s.value("ad", Json())).compare(baslik, Qt::CaseInsensitive) == 0)
                    kod = metin(s.value("sutun_kodu", Json()));
            kodlar << kod;
            sutunlar.push_back(Json{{"baslik", s8(baslik)},
                                    {"kod", kod.isEmpty() ? Json() : Json(s8(kod))},
                                    {"yeni", kod.isEmpty()}});
        }
        int yeni = 0, degisen = 0, ayni = 0, hatali = 0;
        for (qsizetype r = 1; r < satirlar.size(); ++r) {
            const QStringList &satir = satirlar.at(r);
            bool ok = false;
            const int desi = satir.value(0).toInt(&ok);
            if (!ok || desi < 1 || desi > 1000) {
                ++hatali;
                hatalar.push_back(
                    s8(QStringLiteral("%1. satır: desi okunamadı (\"%2\")").arg(r + 1).arg(satir.value(0))));
                continue;
            }
            // The two limits allow for uneven lines: a short line just ends early, and cells
            // beyond the last header are ignored. An empty cell is skipped, so an import cannot
            // clear an existing price.
            for (qsizetype i = 1; i < satir.size() && i <= kodlar.size(); ++i) {
                if (satir.at(i).isEmpty())
                    continue;
                const auto t = fiyatOku(satir.at(i));
                if (!t) {
                    ++hatali;
                    // The two texts go into a single arg call, so a "%3" inside a header is not
                    // taken for a placeholder.
                    hatalar.push_back(s8(QStringLiteral("%1. satır, %2: fiyat okunamadı (\"%3\")")
                                             .arg(r + 1)
                                             .arg(satirlar.first().at(i), satir.at(i))));
                    continue;
                }
                const QString &kod = kodlar.at(i - 1);
                const Json eski =
                    kod.isEmpty()
                        ? Json()
                        : d->hucreler.value(s8(kod), Json::object()).value(std::to_string(desi), Json());
                // "s" is the column's position as text, counted from 0 after the desi column. It
                // ties the cell to its column in the confirmation, which works for new columns
                // that have no code yet.
                Json h{{"s", std::to_string(i - 1)}, {"desi", desi}, {"toplam", kurus(*t)}};
                if (eski.is_object()) {
                    h["eski"] = eski.value("t", 0.0);
                    // Doubles are compared with half a kuruş of tolerance, so tiny binary
                    // differences do not count as a change, while 64.90 against 64.91 does.
                    const bool esit = std::abs(eski.value("t", 0.0) - kurus(*t)) < 0.005;
                    h["durum"] = esit ? "ayni" : "degisen";
                    // The conditional yields the counter itself and not a copy, so the increment
                    // lands in ayni or degisen.
                    ++(esit ? ayni : degisen);
                } else {
                    h["durum"] = "yeni";
                    ++yeni;
                }
                hucreler.push_back(h);
            }
        }
        // The client gets at most the first 20 error texts, but the full count, so it can say how
        // many are not shown.
        const int toplamHata = hatali;
        Json ilkHatalar = Json::array();
        for (size_t i = 0; i < hatalar.size() && i < 20; ++i)
            ilkHatalar.push_back(hatalar[i]);
        return zarfBasari(
            Json{{"ozet", Json{{"yeni", yeni}, {"degisen", degisen}, {"ayni", ayni}, {"hatali", hatali}}},
                 {"sutunlar", sutunlar},
                 {"hucreler", hucreler},
                 {"hatalar", ilkHatalar},
                 {"hata_sayisi", toplamHata}});
    });

    sunucu.yol("POST", "/kargo-yonetim/ice-aktar-onayla", [d, yazma, bir](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        return bir(istek, QStringLiteral("ice-aktar-onayla"), [d, istek]() {
            const Json sutunlar = istek.alan("sutunlar");
            const Json hucreler = istek.alan("hucreler");
            if (!sutunlar.is_object() || !hucreler.is_array())
                return zarfHata(422, QStringLiteral("Aktarılacak hücre yok."));
            // Maps the client's column keys to real codes. The keys of "sutunlar" must equal the
            // "s" of the cells, or those cells are skipped below.
            std::map<std::string, QString> kodlar;
            for (const auto &[anahtar, s] : sutunlar.items()) {
                QString kod = metin(s.value("kod", Json()));
                // A code that no longer exists, for example because the column was deleted after
                // the preview, is treated like a new header and gets a fresh hand-added column.
                // Columns are added before the cells are looked at, so they stay even if no cell
                // is saved.
                if (kod.isEmpty() || !d->sutun(kod)) {
                    kod = QStringLiteral("elle-%1").arg(d->sonrakiElle++);
                    d->sutunlar.push_back(Json{{"sutun_kodu", s8(kod)},
                                               {"ad", s.value("baslik", Json("Yeni kargo"))},
                                               {"aktif", 1},
                                               {"sitede", 0},
                                               {"kaynak", "elle"}});
                }
                kodlar[anahtar] = kod;
            }
            int kaydedilen = 0;
            for (const Json &h : hucreler) {
                const auto it = kodlar.find(metin(h.value("s", Json())).toStdString());
                const int desi = h.value("desi", Json()).is_number_integer() ? h.value("desi", 0) : 0;
                const auto t = fiyatOku(metin(h.value("toplam", Json())));
                // Unlike the hucre route, a bad cell is skipped here and the rest are saved;
                // "kaydedilen" tells the client how many went in. Imported prices are locked like
                // hand-entered ones.
                if (it == kodlar.end() || desi < 1 || desi > 1000 || !t)
                    continue;
                d->hucreler[s8(it->second)][std::to_string(desi)] = Json{{"t", kurus(*t)}, {"kl", 1}};
                if (!d->desiler.contains(desi))
                    d->desiler << desi;
                ++kaydedilen;
            }
            Json y = yazmaYaniti(*d, istek);
            y["kaydedilen"] = kaydedilen;
            return zarfBasari(y);
        });
    });

    sunucu.yol("POST", "/kargo-yonetim/site-ayar", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        // Without a JSON object as body nothing is changed and the current settings come back.
        // Below, a setting whose key is absent keeps its value.
        const Json g = istek.govdeJson.is_object() ? istek.govdeJson : Json::object();
        if (g.contains("fiyat_turu"))
            d->fiyatTuru =
                metin(g["fiyat_turu"]) == u"haric" ? QStringLiteral("haric") : QStringLiteral("dahil");
        if (g.contains("desi_sistemi"))
            d->site["desi_sistemi"] = metin(g["desi_sistemi"]) == u"1";
        if (g.contains("bol"))
            d->site["bol"] = metin(g["bol"]) == u"1";
        for (const char *k : {"varsayilan_desi", "bol_esik", "paket_max"})
            if (g.contains(k)) {
                const auto v = sayi(g[k]);
                // Zero is refused and 1000 is allowed. Fractions pass, and the value is stored as
                // a double, so "2,5" is kept as 2.5.
                if (!v || *v <= 0 || *v > 1000)
                    return zarfHata(422, QStringLiteral("Desi 0 ile 1000 arasında olmalı."));
                d->site[k] = *v;
            }
        return zarfBasari(Json{{"site", d->site}});
    });

    sunucu.yol("POST", "/kargo-yonetim/site-gonder", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        // The send is only recorded here: the time and the text with the count are what GET
        // /kargo-yonetim/site shows afterwards as the last send.
        d->sonGonderim = demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        d->sonDurum = QStringLiteral("%1 kargo gönderildi").arg(sitedeSayisi(*d));
        return zarfBasari(Json{{"gonderilen", sitedeSayisi(*d)}});
    });

    sunucu.yol("GET", "/kargo-yonetim/kurallar", [d, okuma](const DemoIstek &istek) {
        if (auto red = okuma(istek))
            return *red;
        return zarfBasari(Json{{"bagli", true},
                               {"url", "https://magaza.tarvix.test"},
                               {"desi_sistemi", d->site.value("desi_sistemi", false)},
                               {"kural", d->kural},
                               {"gosterim", d->gosterim},
                               {"firmalar", d->firmalar},
                               {"hatalar", Json::object()}});
    });

    sunucu.yol("POST", "/kargo-yonetim/kurallar-kaydet", [d, yazma](const DemoIstek &istek) {
        if (auto red = yazma(istek))
            return *red;
        // Accepts 1, "1" and true as on. The boolean needs its own test because metin turns it
        // into an empty string; other values count as off.
        const auto bayrak = [](const Json &v) {
            return metin(v) == u"1" || v == true;
        };
        if (const Json k = istek.alan("kural"); k.is_object()) {
            for (const char *b : {"kargo_sistemi", "kargo_sabit", "kargo_limit_urundetay"})
                if (k.contains(b))
                    d->kural[b] = bayrak(k[b]);
            // Amounts may come as numbers or as text such as "79,9". Zero is valid, a negative or
            // unreadable amount is refused.
            for (const char *b : {"kargo_sabit_ucret", "kargo_limit"})
                if (k.contains(b)) {
                    const auto v = sayi(k[b]);
                    if (!v || *v < 0)
                        return zarfHata(422, QStringLiteral("Geçersiz tutar."));
                    d->kural[b] = *v;
                }
        }
        // Display settings are merged key by key, and keys not yet known are stored as well. The
        // two on/off settings are turned into booleans; the others are kept exactly as sent.
        if (const Json g = istek.alan("gosterim"); g.is_object())
            for (const auto &[k, v] : g.items())
                d->gosterim[k] =
                    (k == "kargo_limit_sepet" || k == "kargo_limit_sepet_sayac") ? Json(bayrak(v)) : v;
        // Carriers are matched by id, and just the status and tracking address can change. An
        // unknown id is ignored, so this route cannot add a carrier. The integer test comes first
        // because value("id", 0) would throw on text.
        if (const Json l = istek.alan("firmalar"); l.is_array())
            for (const Json &f : l)
                for (Json &x : d->firmalar)
                    if (f.value("id", Json()).is_number_integer() && x.value("id", 0) == f.value("id", 0)) {
                        if (f.contains("durum"))
                            x["durum"] = bayrak(f["durum"]);
                        if (f.contains("takip_url"))
                            x["takip_url"] = f["takip_url"];
                    }
        // Same fields as GET /kargo-yonetim/kurallar, so the client can replace its whole view
        // with the answer; a field added to one belongs in the other as well.
        return zarfBasari(Json{{"bagli", true},
                               {"url", "https://magaza.tarvix.test"},
                               {"desi_sistemi", d->site.value("desi_sistemi", false)},
                               {"kural", d->kural},
                               {"gosterim", d->gosterim},
                               {"firmalar", d->firmalar},
                               {"hatalar", Json::object()}});
    });
}

} // namespace tarvix::demo::kargo_yonetim
