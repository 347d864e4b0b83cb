#include "app/ekranlar/muhasebe/raporlar/pazar_gider_yapistir.h"

#include "app/ekranlar/ortak/pg_sayi.h"

#include <QRegularExpression>

namespace tarvix {

std::optional<QString> pgTarih(const QString &metin) {
    static const QRegularExpression kIso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2}))"));
    static const QRegularExpression kGunOnce(QStringLiteral(R"(^(\d{1,2})[./-](\d{1,2})[./-](\d{4}))"));
    const QString t = metin.trimmed();
    int y = 0, a = 0, g = 0;
    if (const auto m = kIso.match(t); m.hasMatch()) {
        y = m.captured(1).toInt();
        a = m.captured(2).toInt();
        g = m.captured(3).toInt();
    } else if (const auto m2 = kGunOnce.match(t); m2.hasMatch()) {
        g = m2.captured(1).toInt();
        a = m2.captured(2).toInt();
        y = m2.captured(3).toInt();
    } else {
        return std::nullopt;
    }
    return QStringLiteral("%1-%2-%3")
        .arg(y, 4, 10, QChar(u'0'))
        .arg(a, 2, 10, QChar(u'0'))
        .arg(g, 2, 10, QChar(u'0'));
}

QString _hucre(const QStringList &satir, int sutun) {
    return sutun >= 0 && sutun < satir.size() ? satir.at(sutun) : QString();
}

QString _sade(const QString &metin) {
    QString t = metin;
    t.replace(u'İ', u'i').replace(u'I', u'ı');
    t = t.toLower();
    t.replace(u'ı', u'i')
        .replace(u'ş', u's')
        .replace(u'ğ', u'g')
        .replace(u'ü', u'u')
        .replace(u'ö', u'o')
        .replace(u'ç', u'c');
    return t.trimmed();
}

int _sutunBul(const QList<QStringList> &satirlar, int sutunSayisi,
              const std::function<bool(const QString &)> &test, int atla) {
    int enIyi = -1, enCok = 0;
    const qsizetype n = std::min<qsizetype>(satirlar.size(), 30);
    for (int s = 0; s < sutunSayisi; ++s) {
        if (s == atla)
            continue;
        int sayi = 0;
        for (qsizetype i = 0; i < n; ++i)
            sayi += test(_hucre(satirlar.at(i), s)) ? 1 : 0;
        if (sayi > enCok) {
            enCok = sayi;
            enIyi = s;
        }
    }
    return enIyi;
}

PgTablo pgCozumle(const QString &metin) {
    PgTablo t;
    QString duz = metin;
    duz.remove(u'\r');
    QStringList satirlar;
    for (const QString &s : duz.split(u'\n'))
        if (!s.trimmed().isEmpty())
            satirlar.append(s);
    if (satirlar.isEmpty())
        return t;
    const QChar ayirici = satirlar.first().contains(u'\t')  ? u'\t'
                          : satirlar.first().contains(u';') ? u';'
                                                            : u',';
    QList<QStringList> hucreler;
    hucreler.reserve(satirlar.size());
    int sutunSayisi = 0;
    for (const QString &s : satirlar) {
        QStringList h = s.split(ayirici);
        for (QString &c : h) {
            c = c.trimmed();
            if (c.size() >= 2 && c.startsWith(u'"') && c.endsWith(u'"'))
                c = c.mid(1, c.size() - 2);
        }
        sutunSayisi = std::max(sutunSayisi, int(h.size()));
        hucreler.append(std::move(h));
    }
    const QStringList &ilk = hucreler.first();
    const bool baslikli = std::none_of(ilk.begin(), ilk.end(), [](const QString &c) {
        return pgTarih(c).has_value() || pgSayi(c).has_value();
    });
    for (int s = 0; s < sutunSayisi; ++s)
        t.basliklar << (baslikli ? _hucre(ilk, s) : QStringLiteral("Sütun %1").arg(s + 1));
    t.satirlar = baslikli ? hucreler.mid(1) : hucreler;
    static const QRegularExpression kTarih(QStringLiteral("tarih|date|gun"));
    static const QRegularExpression kTutar(QStringLiteral("harcama|maliyet|tutar|spend|cost|butce|gider"));
    static const QRegularExpression kKampanya(QStringLiteral("kampanya|campaign|reklam adi"));
    for (int s = 0; s < sutunSayisi; ++s) {
        const QString ad = _sade(t.basliklar.at(s));
        if (t.tarihSutunu < 0 && kTarih.match(ad).hasMatch())
            t.tarihSutunu = s;
        if (t.tutarSutunu < 0 && kTutar.match(ad).hasMatch())
            t.tutarSutunu = s;
        if (t.kampanyaSutunu < 0 && kKampanya.match(ad).hasMatch())
            t.kampanyaSutunu = s;
    }
    if (t.tarihSutunu < 0)
        t.tarihSutunu = _sutunBul(
            t.satirlar, sutunSayisi, [](const QString &c) { return pgTarih(c).has_value(); }, -1);
    if (t.tutarSutunu < 0)
        t.tutarSutunu = _sutunBul(
            t.satirlar, sutunSayisi,
            [](const QString &c) { return pgSayi(c).has_value() && !pgTarih(c).has_value(); }, t.tarihSutunu);
    return t;
}

QList<PgSatir> pgToplanacak(const PgTablo &tablo, int tarih, int tutar, int kampanya) {
    QList<PgSatir> l;
    l.reserve(tablo.satirlar.size());
    for (const QStringList &s : tablo.satirlar)
        l.append({.tarih = tarih >= 0 ? pgTarih(_hucre(s, tarih)) : std::nullopt,
                  .tutar = tutar >= 0 ? pgSayi(_hucre(s, tutar)) : std::nullopt,
                  .kampanya = kampanya >= 0 ? _hucre(s, kampanya) : QString()});
    return l;
}

} // namespace tarvix
