// The web panel's public sign-in page, GET /login?lang=tr|en: the desktop login screen reads the
// marketing slides out of its markup. Served without a token at the host's root, where the panel
// has it, and under the API prefix as well.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo::giris_sayfasi {

namespace {

// Builds the sign-in page as one HTML text from fixed slide tables. girisSayfasi picks the
// language from the query, and sayfa turns that language's entries into markup, one article each,
// before setting them into the page frame. Nothing is kept between requests, so the same language
// gives the same page.
struct Slayt {
    const char *renk;
    const char *baslik;
    const char *vurgu;
    const char *alt;
    // Put into the class attribute without escaping, like renk into data-accent, so both have to
    // stay plain Latin-1 text without quotes or markup characters.
    const char *ikon;
    // Up to three pairs of value and label; a slide with fewer leaves the value of the rest empty.
    const char *metrikler[3][2];
};

constexpr Slayt kTurkce[] = {
    {"#60a5fa",
     "Stok ve satış tek ekranda.",
     "Depodan kasaya her hareket anında.",
     "Demo firmanızın depolarını, kasasını ve pazaryeri siparişlerini aynı panelden izleyin.",
     "fa-solid fa-boxes-stacked",
     {{"12", "Depo"}, {"99.9%", "Uptime"}, {"7/24", "Destek"}}},
    {"#22d3ee",
     "Faturalar kendiliğinden hazır.",
     "E-fatura kuyruğu sizi beklemez.",
     "Satıştan faturaya, faturadan tahsilata kadar süreçleri otomatikleştirin.",
     "fa-solid fa-file-invoice-dollar",
     {{"3 dk", "Ortalama kesim"}, {"0", "Kayıp belge"}, {"", ""}}},
};

constexpr Slayt kIngilizce[] = {
    {"#60a5fa",
     "Stock and sales on one screen.",
     "Every move from warehouse to till, instantly.",
     "Follow the demo company's warehouses, till and marketplace orders from a single panel.",
     "fa-solid fa-boxes-stacked",
     {{"12", "Warehouses"}, {"99.9%", "Uptime"}, {"24/7", "Support"}}},
    {"#22d3ee",
     "Invoices that prepare themselves.",
     "The e-invoice queue never waits for you.",
     "Automate everything from sale to invoice and from invoice to collection.",
     "fa-solid fa-file-invoice-dollar",
     {{"3 min", "Average issue"}, {"0", "Lost documents"}, {"", ""}}},
};

QString kacis(const QString &metin) {
    return metin.toHtmlEscaped();
}

QByteArray sayfa(bool ingilizce) {
    QString slaytlar;
    // Both tables need the same number of slides: the conditional then yields an array, which the
    // loop can walk. With different lengths it would become a pointer and the loop would not
    // compile.
    for (const Slayt &s : ingilizce ? kIngilizce : kTurkce) {
        QString metrikler;
        for (const auto &m : s.metrikler) {
            // Tests the first character of the value, so the empty last pair of the second slide
            // yields no stat block and that slide shows two.
            if (!*m[0])
                continue;
            // Both texts go into a single arg call, which fills the markers in one pass, so text
            // inserted for %1 is not searched for %2.
            metrikler += QStringLiteral("<div class=\"stat\">\n<div class=\"stat-num\">%1</div>\n"
                                        "<div class=\"stat-lbl\">%2</div>\n</div>\n")
                             .arg(kacis(QString::fromUtf8(m[0])), kacis(QString::fromUtf8(m[1])));
        }
        slaytlar +=
            QStringLiteral("<article class=\"brand-slide\" data-accent=\"%1\">\n"
                           "<h1 class=\"brand-tagline\">%2<br><span class=\"highlight\">%3</span></h1>\n"
                           "<p class=\"brand-sub\">%4</p>\n<div class=\"stats\">\n%5</div>\n"
                           "<div class=\"brand-slide-media\">\n"
                           "<div class=\"brand-slide-media-fallback\"><i class=\"%6\"></i></div>\n"
                           "</div>\n</article>\n")
                .arg(QString::fromLatin1(s.renk), kacis(QString::fromUtf8(s.baslik)),
                     kacis(QString::fromUtf8(s.vurgu)), kacis(QString::fromUtf8(s.alt)), metrikler,
                     QString::fromLatin1(s.ikon));
    }
    const QString baslik = ingilizce ? QStringLiteral("Sign in") : QStringLiteral("Giriş yap");
    const QString html =
        QStringLiteral("<!doctype html>\n<html lang=\"%1\">\n<head><meta charset=\"utf-8\">"
                       "<title>Tarvix · %2</title></head>\n<body>\n<aside class=\"brand\">\n%3"
                       "</aside>\n<main><form method=\"post\" action=\"/login\">"
                       "<input type=\"email\" name=\"email\"><input type=\"password\" "
                       "name=\"password\"><button>%2</button></form></main>\n</body>\n</html>\n")
            .arg(ingilizce ? QStringLiteral("en") : QStringLiteral("tr"), baslik, slaytlar);
    return html.toUtf8();
}

DemoYanit girisSayfasi(const DemoIstek &istek) {
    // An exact comparison, so a missing lang, "tr" or "EN" all give the Turkish page.
    return DemoYanit::ham(sayfa(istek.sorguDegeri(QStringLiteral("lang")) == u"en"),
                          QByteArrayLiteral("text/html; charset=utf-8"));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.kokYol("GET", "/login", &girisSayfasi);
    sunucu.yol("GET", "/login", &girisSayfasi, Yetki::Acik);
}

} // namespace tarvix::demo::giris_sayfasi
