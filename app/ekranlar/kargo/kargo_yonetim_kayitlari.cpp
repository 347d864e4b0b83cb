/*
 * Turns the table's JSON into columns, rows and cells, and converts prices and desi between text
 * and number. fromJson() copies columns and rows out at once, while the cells stay as JSON and are
 * looked up when hucre() asks. The price functions that read typed text share kyFiyatKurali(), so
 * the price announced and the price read follow one rule.
 */
#include "app/ekranlar/kargo/kargo_yonetim_kayitlari.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/kit/dpx_sayi.h"

#include <QRegularExpression>

#include <algorithm>

namespace tarvix {

KyTablo KyTablo::fromJson(const Json &belge) {
    KyTablo t;
    const Json b = azM(belge);
    t.yazabilir_ = azAlan(b, "yazabilir") == true;
    t.geliverKurulu_ = azAlan(azM(azAlan(b, "geliver")), "kurulu") == true;
    for (const Json &s : azL(azAlan(b, "sutunlar"))) {
        KySutun k{.kod = azS(azAlan(s, "sutun_kodu")),
                  .ad = azS(azAlan(s, "ad")),
                  .aktif = azI(azAlan(s, "aktif")) == 1,
                  .sitede = azI(azAlan(s, "sitede")) == 1,
                  .kaynak = azS(azAlan(s, "kaynak"))};
        // A column without a code is dropped, as neither its cells nor a request could name it.
        if (!k.kod.isEmpty())
            t.sutunlar_ << k;
    }
    const Json &desiler = azAlan(b, "desiler");
    if (desiler.is_array())
        for (const Json &d : desiler)
            t.desiler_ << int(azI(d));
    t.hucreler_ = azM(azAlan(b, "hucreler"));
    return t;
}

KyTablo KyTablo::copyWith(bool yazabilir) const {
    KyTablo t = *this;
    t.yazabilir_ = yazabilir;
    return t;
}

QList<KySutun> KyTablo::gorunenler() const {
    QList<KySutun> l;
    for (const KySutun &s : sutunlar_)
        if (s.aktif)
            l << s;
    return l;
}

QList<KySutun> KyTablo::gizliler() const {
    QList<KySutun> l;
    for (const KySutun &s : sutunlar_)
        if (!s.aktif)
            l << s;
    return l;
}

// The pointer leads into this table's own list: it is valid only while this KyTablo lives
// unchanged. An unknown code gives null.
const KySutun *KyTablo::sutun(const QString &kod) const {
    for (const KySutun &s : sutunlar_)
        if (s.kod == kod)
            return &s;
    return nullptr;
}

// Cells are nested by column code, then by desi as text: ("X", 5) reads hucreler_["X"]["5"].
// Anything but an object there counts as an empty cell.
std::optional<KyHucre> KyTablo::hucre(const QString &kod, int desi) const {
    const Json &sutun = azAlan(hucreler_, kod.toStdString());
    const Json &h = azAlan(sutun, std::to_string(desi));
    if (!h.is_object())
        return std::nullopt;
    return KyHucre{.t = azD(azAlan(h, "t")), .kilitli = azI(azAlan(h, "kl")) == 1};
}

QList<int> KyTablo::satirlar(const QSet<int> &ekDesiler) const {
    QList<int> l = desiler_;
    for (int d : ekDesiler)
        l << d;
    // unique() removes only neighbouring repeats, so the sort must come first: 1, 2, 5 with 10, 2
    // added becomes 1, 2, 2, 5, 10 and then 1, 2, 5, 10.
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
    return l;
}

QString kyHucreAnahtari(const QString &kod, int desi) {
    return kod + u'|' + QString::number(desi);
}

QString kySunucuDegeri(const std::optional<KyHucre> &h) {
    if (!h)
        return {};
    return QString::number(h->t, 'f', 2).replace(u'.', u',');
}

DpxSayiKurali kyFiyatKurali() {
    DpxSayiKurali k;
    k.nokta = DpxNokta::binlik;
    return k;
}

std::optional<double> kyFiyatOku(const QString &metin) {
    return dpxSayiOku(metin, kyFiyatKurali());
}

bool kyNoktaliKurus(const QString &metin) {
    // The whole text must fit: "12.50" matches, "1.250" and "1.250,50" do not.
    static const QRegularExpression noktali(QStringLiteral("^\\d+\\.\\d{2}$"));
    return noktali.match(metin.trimmed()).hasMatch();
}

QString kyKaydedilecek(const QString &metin) {
    // Uses the fuller reading instead of kyFiyatOku because a refusal must bring its sentence
    // along.
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kyFiyatKurali());
    return o.tamam() ? azPara(o.deger) : o.hata;
}

std::optional<int> kyDesiOku(const QString &metin) {
    // Four digits at most keep toInt() from overflowing; the range is tested after it. "0005"
    // gives 5, "1001" passes the pattern but is refused below, and "1,5" fails here.
    static const QRegularExpression tam(QStringLiteral("^\\d{1,4}$"));
    const QString s = metin.trimmed();
    if (!tam.match(s).hasMatch())
        return std::nullopt;
    const int d = s.toInt();
    if (d < 1 || d > 1000)
        return std::nullopt;
    return d;
}

} // namespace tarvix
