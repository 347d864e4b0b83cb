/*
 * Builds the choice tables of an AI brief and answers lookups over them. Each accessor fills a
 * function-local static on its first call and returns a reference to it, so callers share one
 * list. The lookups scan whichever table they are given. The aspect functions at the end compare
 * literal keys without consulting a table, so a key changed in a table must be changed there too.
 */
#include "app/ekranlar/dijital/ai/dj_ai_secenekleri.h"

#include "app/kit/dpx_secici.h"

namespace tarvix {

namespace {

// Labels such as "Tümü" hold non-ASCII letters, so both columns are decoded as UTF-8. The rows are
// copied into QStrings because the initializer list lives only for the call.
QList<DjAiSecenek> tablo(std::initializer_list<std::pair<const char *, const char *>> satirlar) {
    QList<DjAiSecenek> l;
    l.reserve(qsizetype(satirlar.size()));
    for (const auto &[anahtar, etiket] : satirlar)
        l << DjAiSecenek{QString::fromUtf8(anahtar), QString::fromUtf8(etiket)};
    return l;
}

} // namespace

const QList<DjAiSecenek> &djAiPlatformlari() {
    static const QList<DjAiSecenek> t = tablo(
        {{"instagram", "Instagram"}, {"facebook", "Facebook"}, {"linkedin", "LinkedIn"}, {"all", "Tümü"}});
    return t;
}

const QList<DjAiSecenek> &djAiIcerikTurleri() {
    static const QList<DjAiSecenek> t = tablo(
        {{"post", "Gönderi"}, {"carousel", "Galeri (Carousel)"}, {"reels", "Reels"}, {"story", "Story"}});
    return t;
}

const QList<DjAiSecenek> &djAiAmaclari() {
    static const QList<DjAiSecenek> t = tablo({{"tanitim", "Tanıtım"},
                                               {"etkilesim", "Etkileşim"},
                                               {"duyuru", "Duyuru"},
                                               {"kampanya", "Kampanya"},
                                               {"bilgilendirme", "Bilgilendirme"}});
    return t;
}

const QList<DjAiSecenek> &djAiTonlari() {
    static const QList<DjAiSecenek> t = tablo({{"profesyonel", "Profesyonel"},
                                               {"samimi", "Samimi"},
                                               {"enerjik", "Enerjik"},
                                               {"premium", "Premium"},
                                               {"bilgilendirici", "Bilgilendirici"}});
    return t;
}

const QList<DjAiSecenek> &djAiDilleri() {
    static const QList<DjAiSecenek> t = tablo({{"tr", "Türkçe"}, {"en", "İngilizce"}, {"de", "Almanca"}});
    return t;
}

const QList<DjAiSecenek> &djAiOranlari() {
    static const QList<DjAiSecenek> t =
        tablo({{"square", "Kare (1:1)"}, {"portrait", "Dikey (2:3)"}, {"landscape", "Yatay (3:2)"}});
    return t;
}

bool djAiSecenekVar(const QList<DjAiSecenek> &tablo, QStringView anahtar) {
    for (const DjAiSecenek &s : tablo)
        if (s.anahtar == anahtar)
            return true;
    return false;
}

// The fallback is returned without being looked up: with djAiDilleri(), "fr" and "tr" the result
// is "tr", but a fallback outside the table would pass through as well.
QString djAiSecenekYaDa(const QList<DjAiSecenek> &tablo, const QString &anahtar, QStringView yedek) {
    return djAiSecenekVar(tablo, anahtar) ? anahtar : yedek.toString();
}

QString djAiEtiket(const QList<DjAiSecenek> &tablo, const QString &anahtar) {
    for (const DjAiSecenek &s : tablo)
        if (s.anahtar == anahtar)
            return s.etiket;
    return anahtar;
}

// Keeps the table's order. The header only forward-declares DpxSecenek, so a caller needs
// dpx_secici.h to use the result.
QList<DpxSecenek<QString>> djAiSecimler(const QList<DjAiSecenek> &tablo) {
    QList<DpxSecenek<QString>> l;
    l.reserve(tablo.size());
    for (const DjAiSecenek &s : tablo)
        l << DpxSecenek<QString>{s.anahtar, s.etiket};
    return l;
}

// The divisions are in floating point, since 2 / 3 in integers would give 0. A "portrait" frame
// 600 wide is thus 900 high; an empty or unknown key counts as square.
double djAiOranDegeri(QStringView anahtar) {
    if (anahtar == u"portrait")
        return 2.0 / 3.0;
    if (anahtar == u"landscape")
        return 3.0 / 2.0;
    return 1.0;
}

// Returns a key that djAiOranDegeri understands: "reels" gives "portrait" and so 2/3, while
// "carousel" or an unknown type gives "square" and so 1.
QString djAiTurOrani(QStringView icerikTuru) {
    return icerikTuru == u"story" || icerikTuru == u"reels" ? QStringLiteral("portrait")
                                                            : QStringLiteral("square");
}

} // namespace tarvix
