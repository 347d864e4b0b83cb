#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace tarvix {

namespace tklzm {

const QRegularExpression &_madde() {
    static const QRegularExpression d(QStringLiteral("^\\s*[•\\-\\*]\\s+"));
    return d;
}

const QRegularExpression &_numara() {
    static const QRegularExpression d(QStringLiteral("^\\s*\\d+[.)]\\s+"));
    return d;
}

QString _kacis(const QString &metin) {
    QString s = metin;
    s.replace(u'&', QStringLiteral("&amp;"));
    s.replace(u'<', QStringLiteral("&lt;"));
    s.replace(u'>', QStringLiteral("&gt;"));
    s.replace(u'"', QStringLiteral("&quot;"));
    return s;
}

QString _satirIci(const QString &satir) {
    static const QRegularExpression kalin(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    static const QRegularExpression italik(QStringLiteral("(^|[^\\w])_(.+?)_(?=$|[^\\w])"));
    QString s = _kacis(satir);
    s.replace(kalin, QStringLiteral("<strong>\\1</strong>"));
    s.replace(italik, QStringLiteral("\\1<em>\\2</em>"));
    return s;
}

// Every match of d in s replaced by what donustur makes of it.
QString _hepsiniDegistir(const QString &s, const QRegularExpression &d,
                         const std::function<QString(const QRegularExpressionMatch &)> &donustur) {
    QString sonuc;
    qsizetype son = 0;
    auto it = d.globalMatch(s);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        sonuc += QStringView(s).mid(son, m.capturedStart() - son);
        sonuc += donustur(m);
        son = m.capturedEnd();
    }
    sonuc += QStringView(s).mid(son);
    return sonuc;
}

QString _varlikCoz(QString metin) {
    metin.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    metin.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    metin.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    metin.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    metin.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    metin.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    metin.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    static const QRegularExpression ondalik(QStringLiteral("&#(\\d+);"));
    return _hepsiniDegistir(metin, ondalik, [](const QRegularExpressionMatch &m) {
        bool tamam = false;
        const uint kod = m.captured(1).toUInt(&tamam);
        // A code that is no character (too long, a surrogate, past U+10FFFF) stays as typed.
        if (tamam && kod > 0 && kod <= 0x10FFFF && !(kod >= 0xD800 && kod <= 0xDFFF)) {
            const char32_t c = kod;
            return QString::fromUcs4(&c, 1);
        }
        return m.captured(0);
    });
}

QString _varlikTekGecis(const QString &s) {
    static const QRegularExpression varlik(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    return _hepsiniDegistir(s, varlik, [](const QRegularExpressionMatch &m) {
        const QString ad = m.captured(1);
        if (!ad.startsWith(u'#')) {
            static const QHash<QString, QString> adlar{
                {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
                {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
                {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")}};
            return adlar.value(ad.toLower(), m.captured(0));
        }
        bool tamam = false;
        const bool onaltilik = ad.size() > 1 && (ad[1] == u'x' || ad[1] == u'X');
        const uint kod = onaltilik ? ad.mid(2).toUInt(&tamam, 16) : ad.mid(1).toUInt(&tamam);
        // A code that is no character (a surrogate, past U+10FFFF, a control) stays as written.
        if (tamam && kod >= 0x20 && kod <= 0x10FFFF && !(kod >= 0xD800 && kod <= 0xDFFF)) {
            const char32_t c = kod;
            return QString::fromUcs4(&c, 1);
        }
        return m.captured(0);
    });
}

} // namespace tklzm

using namespace tklzm;

QString tklHtmldenTekSatir(const QString &metin) {
    using O = QRegularExpression;
    const auto ci = O::CaseInsensitiveOption;
    const auto cis = O::CaseInsensitiveOption | O::DotMatchesEverythingOption;
    // Beyond what tklHtmlMi knows: the tags a text must never show as characters either.
    static const O etiketli(
        QStringLiteral("<\\s*/?\\s*(p|br|hr|strong|b|em|i|u|s|ul|ol|li|div|span|h\\d|a|img|"
                       "script|style|font|table|thead|tbody|tr|td|th|sub|sup|small|code|"
                       "pre|blockquote|iframe|object|embed|svg|meta|link)\\b"),
        ci);
    if (!etiketli.match(metin).hasMatch())
        return _varlikTekGecis(metin);
    // What a page would run or style is no text; an element left open takes the rest with it.
    static const O kod(QStringLiteral("<\\s*(script|style)\\b.*?(<\\s*/\\s*\\1\\s*>|$)"), cis);
    static const O ayirici(
        QStringLiteral(
            "<\\s*(br|hr)\\b[^>]*>|<\\s*/?\\s*(p|div|li|ul|ol|h\\d|tr|td|th|table|blockquote|pre)\\b[^>]*>"),
        ci);
    static const O etiket(QStringLiteral("<\\s*/?\\s*[a-zA-Z!][^>]*>"));
    static const O bosluk(QStringLiteral("\\s+"));
    QString s = metin;
    s.remove(kod);
    s.replace(ayirici, QStringLiteral(" "));
    s.remove(etiket);
    s = _varlikTekGecis(s);
    s.replace(QChar(0x00A0), u' ');
    s.replace(bosluk, QStringLiteral(" "));
    return s.trimmed();
}

bool tklHtmlMi(const QString &metin) {
    static const QRegularExpression d(
        QStringLiteral("<\\s*/?\\s*(p|br|strong|b|em|i|ul|ol|li|div|span|h\\d)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return d.match(metin).hasMatch();
}

QString tklIsaretlemedenHtml(const QString &isaretleme) {
    static const QRegularExpression sonBosluk(QStringLiteral("\\s+$"));
    static const QRegularExpression basBosluk(QStringLiteral("^\\s*"));
    QString metin = isaretleme;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString cikti;
    QStringList paragraf;
    QString acikListe;
    const auto paragrafiBitir = [&] {
        if (paragraf.isEmpty())
            return;
        QStringList satirlar;
        for (const QString &s : std::as_const(paragraf))
            satirlar << _satirIci(s);
        cikti += QStringLiteral("<p>") + satirlar.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
        paragraf.clear();
    };
    const auto listeyiKapat = [&] {
        if (acikListe.isEmpty())
            return;
        cikti += QStringLiteral("</") + acikListe + u'>';
        acikListe.clear();
    };
    const QStringList satirlar = metin.split(u'\n');
    for (QString satir : satirlar) {
        satir.remove(sonBosluk);
        const bool numarali = _numara().match(satir).hasMatch();
        const bool madde = !numarali && _madde().match(satir).hasMatch() &&
                           !QStringView(satir).mid(basBosluk.match(satir).capturedLength()).startsWith(u"**");
        if (numarali || madde) {
            paragrafiBitir();
            const QString tur = numarali ? QStringLiteral("ol") : QStringLiteral("ul");
            if (acikListe != tur) {
                listeyiKapat();
                cikti += u'<' + tur + u'>';
                acikListe = tur;
            }
            QString oge = satir;
            const QRegularExpressionMatch m = (numarali ? _numara() : _madde()).match(oge);
            oge.remove(m.capturedStart(), m.capturedLength());
            cikti += QStringLiteral("<li>") + _satirIci(oge) + QStringLiteral("</li>");
            continue;
        }
        listeyiKapat();
        const QString kirpik = satir.trimmed();
        if (!kirpik.isEmpty())
            paragraf << kirpik;
        else
            paragrafiBitir();
    }
    paragrafiBitir();
    listeyiKapat();
    return cikti;
}

QString tklHtmldenIsaretleme(const QString &metin) {
    if (!tklHtmlMi(metin))
        return _varlikCoz(metin).trimmed();
    using O = QRegularExpression;
    const auto ci = O::CaseInsensitiveOption;
    const auto cis = O::CaseInsensitiveOption | O::DotMatchesEverythingOption;
    static const O satirSonlari(QStringLiteral("[\\r\\n]+"));
    static const O kalin(QStringLiteral("<\\s*(strong|b)\\b[^>]*>(.*?)<\\s*/\\s*\\1\\s*>"), ci);
    static const O italik(QStringLiteral("<\\s*(em|i)\\b[^>]*>(.*?)<\\s*/\\s*\\1\\s*>"), ci);
    static const O sirali(QStringLiteral("<\\s*ol\\b[^>]*>(.*?)<\\s*/\\s*ol\\s*>"), cis);
    static const O oge(QStringLiteral("<\\s*li\\b[^>]*>(.*?)<\\s*/\\s*li\\s*>"), cis);
    static const O satirKes(QStringLiteral("<\\s*br\\s*/?\\s*>"), ci);
    static const O blokSonu(QStringLiteral("<\\s*/\\s*(p|div|h\\d|ul)\\s*>"), ci);
    static const O etiket(QStringLiteral("<[^>]+>"));
    static const O sonBosluk(QStringLiteral("\\s+$"));
    static const O basBlank(QStringLiteral("^ +"));
    static const O cokSatir(QStringLiteral("\\n{3,}"));

    QString s = metin;
    s.replace(satirSonlari, QStringLiteral(" "));
    s.replace(kalin, QStringLiteral("**\\2**"));
    s.replace(italik, QStringLiteral("_\\2_"));
    s = _hepsiniDegistir(s, sirali, [&](const QRegularExpressionMatch &m) {
        int n = 0;
        const QString ic = _hepsiniDegistir(m.captured(1), oge, [&](const QRegularExpressionMatch &o) {
            return QStringLiteral("\n%1. ").arg(++n) + o.captured(1).trimmed();
        });
        return u'\n' + ic + u'\n';
    });
    s = _hepsiniDegistir(s, oge, [](const QRegularExpressionMatch &o) {
        return QStringLiteral("\n• ") + o.captured(1).trimmed();
    });
    s.replace(satirKes, QStringLiteral("\n"));
    s.replace(blokSonu, QStringLiteral("\n\n"));
    s.remove(etiket);
    s = _varlikCoz(s);
    QStringList satirlar = s.split(u'\n');
    for (QString &satir : satirlar) {
        satir.remove(sonBosluk);
        satir.remove(basBlank);
    }
    s = satirlar.join(u'\n');
    s.replace(cokSatir, QStringLiteral("\n\n"));
    return s.trimmed();
}

} // namespace tarvix
