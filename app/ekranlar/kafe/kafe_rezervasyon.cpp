/*
 * Turns the server's reservation JSON into values, builds the body a save sends, and paints a
 * reservation as a coloured block. Status words are parsed into KafeRezDurum first, and that value
 * then picks the label, the button caption, the tone and the word sent back. A list reads its rows
 * with the same reader that serves the answer to a write, so a row and a saved reservation follow
 * the same rules. The block holds its own copy of the reservation and does not follow later
 * changes to a list.
 */
#include "app/ekranlar/kafe/kafe_rezervasyon.h"

#include "app/core/duz_metin.h"
#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tarvix {

QString kafeRezDurumEtiketi(KafeRezDurum durum) {
    switch (durum) {
    case KafeRezDurum::bekliyor:
        return QStringLiteral("Bekliyor");
    case KafeRezDurum::onaylandi:
        return QStringLiteral("Onaylandı");
    case KafeRezDurum::geldi:
        return QStringLiteral("Geldi");
    case KafeRezDurum::gelmedi:
        return QStringLiteral("Gelmedi");
    case KafeRezDurum::iptal:
        return QStringLiteral("İptal");
    }
    return {};
}

// These words are the wire format: the parser compares against them, the list reads its counters
// under them and a new reservation sends one. Changing a word here changes all three, so display
// text belongs in kafeRezDurumEtiketi.
QString kafeRezDurumKelimesi(KafeRezDurum durum) {
    switch (durum) {
    case KafeRezDurum::bekliyor:
        return QStringLiteral("bekliyor");
    case KafeRezDurum::onaylandi:
        return QStringLiteral("onaylandi");
    case KafeRezDurum::geldi:
        return QStringLiteral("geldi");
    case KafeRezDurum::gelmedi:
        return QStringLiteral("gelmedi");
    case KafeRezDurum::iptal:
        return QStringLiteral("iptal");
    }
    return {};
}

// The strict reader: a word outside the five statuses gives none, so the caller can drop it. Case
// and surrounding spaces do not matter, so " Geldi " is read as geldi.
std::optional<KafeRezDurum> kafeRezDurumCozOrNull(const QString &deger) {
    const QString d = deger.trimmed().toLower();
    for (KafeRezDurum durum : kKafeRezDurumlari)
        if (d == kafeRezDurumKelimesi(durum))
            return durum;
    return std::nullopt;
}

// The forgiving reader for a reservation's own status, which must have some value. It also takes
// four English words, so "no_show" becomes gelmedi, and whatever is still unknown, the empty
// string included, becomes bekliyor.
KafeRezDurum kafeRezDurumCoz(const QString &deger) {
    const QString d = deger.trimmed().toLower();
    if (d == u"confirmed")
        return KafeRezDurum::onaylandi;
    if (d == u"arrived")
        return KafeRezDurum::geldi;
    if (d == u"no_show")
        return KafeRezDurum::gelmedi;
    if (d == u"cancelled")
        return KafeRezDurum::iptal;
    return kafeRezDurumCozOrNull(d).value_or(KafeRezDurum::bekliyor);
}

// The caption depends on where the reservation stands now. Moving to onaylandi reads "Onayla" from
// bekliyor, but "Geri al · onayla" from iptal, because leaving a closed status undoes it.
QString kafeRezEylemAdi(KafeRezDurum hedef, KafeRezDurum simdiki) {
    const bool acik = simdiki == KafeRezDurum::bekliyor || simdiki == KafeRezDurum::onaylandi;
    switch (hedef) {
    case KafeRezDurum::bekliyor:
        return acik ? QStringLiteral("Beklemeye al") : QStringLiteral("Geri al");
    case KafeRezDurum::onaylandi:
        return acik ? QStringLiteral("Onayla") : QStringLiteral("Geri al · onayla");
    case KafeRezDurum::geldi:
        return QStringLiteral("Geldi");
    case KafeRezDurum::gelmedi:
        return QStringLiteral("Gelmedi");
    case KafeRezDurum::iptal:
        return QStringLiteral("İptal et");
    }
    return {};
}

const KfTon &kafeRezTon(KafeRezDurum durum) {
    return kafe::Blok::ton(durum);
}

// An id below 1 means no table is assigned, which is a normal state and not an error.
std::optional<KafeRezMasa> KafeRezMasa::json(const Json &v) {
    const Json m = azM(v);
    const qint64 id = kfTam(m, {"id"});
    if (id < 1)
        return std::nullopt;
    return KafeRezMasa{id, kfMetin(m, {"ad"})};
}

// The server's label wins when it sent one; the built-in label only fills the gap.
QString KafeRezervasyon::durumEtiketi() const {
    return durumEtiketiSunucu.isEmpty() ? kafeRezDurumEtiketi(durum) : durumEtiketiSunucu;
}

// A time that cannot be read counts as 0, so the caller gets a number in every case.
int KafeRezervasyon::dakika() const {
    return kfSaatDakika(saat).value_or(0);
}

// Table first, then room, as in "Masa 4 · Bahçe". Without a table the room name stands alone, and
// it may be empty.
QString KafeRezervasyon::yerMetni() const {
    if (!masa)
        return salonAdi;
    return salonAdi.isEmpty() ? masa->ad : masa->ad + QStringLiteral(" · ") + salonAdi;
}

namespace {

// Keeps ASCII digits only, so differently spaced or punctuated phone numbers compare equal: "0 (5)
// 3-2" becomes "0532".
QString rakamlar(const QString &metin) {
    QString r;
    for (QChar c : metin)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

} // namespace

// Name, number and table name are compared through the same search key as the query, and an empty
// key matches every reservation.
bool KafeRezervasyon::aramaEslesir(const QString &sorgu) const {
    const QString anahtar = ksAramaAnahtari(sorgu);
    if (anahtar.isEmpty())
        return true;
    for (const QString &alan : {ad, no, masa ? masa->ad : QString()})
        if (ksAramaAnahtari(alan).contains(anahtar))
            return true;
    // Phones are matched on digits alone and need at least three of them: "53" finds nothing here,
    // while "5 32" finds a phone holding 532. Without the minimum, a query with no digits would
    // match every phone, since any text contains the empty string.
    const QString hane = rakamlar(sorgu);
    return hane.size() >= 3 && rakamlar(telefon).contains(hane);
}

KafeRezervasyon KafeRezervasyon::json(const Json &v) {
    const Json m = azM(v);
    KafeRezervasyon r;
    r.id = kfTam(m, {"id"});
    r.no = kfMetin(m, {"no"});
    r.ad = kfMetin(m, {"ad"});
    r.telefon = kfMetin(m, {"telefon"});
    r.tarih = kfMetin(m, {"tarih"});
    r.saat = kfMetin(m, {"saat"});
    // A missing party size counts as one guest.
    r.kisi = int(kfTam(m, {"kisi"}, 1));
    const Json salon = azM(azAlan(m, "salon"));
    r.salonId = kfTam(salon, {"id"});
    r.salonAdi = kfMetin(salon, {"ad"});
    r.masa = KafeRezMasa::json(azAlan(m, "masa"));
    r.not_ = kfMetin(m, {"not"});
    // Must be read before aktif below, whose fallback looks at it.
    r.durum = kafeRezDurumCoz(kfMetin(m, {"durum"}));
    r.durumEtiketiSunucu = kfMetin(m, {"durum_etiket"});
    // A present "aktif" decides, null included; without it only the two open statuses are.
    r.aktif = m.contains("aktif") ? kfBayrak(m, {"aktif"})
                                  : r.durum == KafeRezDurum::bekliyor || r.durum == KafeRezDurum::onaylandi;
    r.bugun = kfBayrak(m, {"bugun"});
    // Uses the strict reader, so an unknown word is left out; the forgiving one would turn it into
    // a move to bekliyor.
    const Json gecis = azAlan(m, "gecisler");
    if (gecis.is_array())
        for (const Json &g : gecis)
            if (auto d = kafeRezDurumCozOrNull(ksS(g)))
                r.gecisler << *d;
    r.olusturan = kfMetin(azM(azAlan(m, "olusturan")), {"ad"});
    return r;
}

KafeRezListe KafeRezListe::json(const Json &veri) {
    const Json m = azM(veri);
    KafeRezListe l;
    for (const Json &r : ksL(azAlan(m, "rezervasyonlar")))
        l.rezervasyonlar << KafeRezervasyon::json(r);
    const Json sayac = azM(azAlan(m, "sayac"));
    // Every status gets an entry, whichever counters the server sent.
    for (KafeRezDurum d : kKafeRezDurumlari)
        l.sayac[d] = int(kfTam(sayac, {kafeRezDurumKelimesi(d).toStdString()}));
    l.baslangic = kfMetin(m, {"baslangic"});
    l.bitis = kfMetin(m, {"bitis"});
    l.bugun = kfMetin(m, {"bugun"});
    l.kesildi = kfBayrak(m, {"kesildi"});
    l.rev = kfRev(azAlan(m, "rev"));
    l.sunucuZamani = ksTarihOku(kfMetin(m, {"sunucu_zamani"}));
    return l;
}

// Returns a copy with the row of the same id replaced in place. An id not in the list adds
// nothing, and the counters and rev stay as they were.
KafeRezListe KafeRezListe::ile(const KafeRezervasyon &r) const {
    KafeRezListe l = *this;
    for (KafeRezervasyon &e : l.rezervasyonlar)
        if (e.id == r.id) {
            e = r;
            break;
        }
    return l;
}

// Counts people, not reservations, from the rows: an active party of 4, an arrived one of 2 and an
// inactive cancelled one of 3 give 6. The two counts below use the server's counters instead.
int KafeRezListe::misafir() const {
    int n = 0;
    for (const KafeRezervasyon &r : rezervasyonlar)
        if (r.aktif || r.durum == KafeRezDurum::geldi)
            n += r.kisi;
    return n;
}

int KafeRezListe::aktifSayi() const {
    return sayac.value(KafeRezDurum::bekliyor) + sayac.value(KafeRezDurum::onaylandi);
}

int KafeRezListe::toplam() const {
    int n = 0;
    for (int s : sayac)
        n += s;
    return n;
}

// An edit sends masa_id even when it is 0, so that taking the table away is stated; a new
// reservation leaves an unset table out. The room goes only when no table is chosen. With masaId 0
// and salonId 3, an edit sends both keys and a new one only salon_id; with masaId 5, both send
// only masa_id.
Json KafeRezGovde::json(bool yeni, bool zorla) const {
    Json j = Json::object();
    j["ad"] = ad.trimmed().toStdString();
    j["telefon"] = telefon.trimmed().toStdString();
    j["tarih"] = tarih.toStdString();
    j["saat"] = saat.toStdString();
    j["kisi"] = kisi;
    if (!yeni || masaId > 0)
        j["masa_id"] = masaId;
    if (masaId < 1 && (!yeni || salonId > 0))
        j["salon_id"] = salonId;
    j["not"] = not_.trimmed().toStdString();
    // The body carries a status only at creation; an edit leaves it out.
    if (yeni)
        j["durum"] = kafeRezDurumKelimesi(durum).toStdString();
    if (zorla)
        j["zorla"] = 1;
    return j;
}

QString KafeRezYazmaSonucu::uyariMetni() const {
    QStringList parca;
    for (const KafeRezUyari &u : uyarilar)
        if (!u.mesaj.trimmed().isEmpty())
            parca << u.mesaj.trimmed();
    return parca.join(QLatin1Char(' '));
}

KafeRezYazmaSonucu KafeRezYazmaSonucu::json(const Json &veri) {
    const Json m = azM(veri);
    KafeRezYazmaSonucu s;
    s.rezervasyon = KafeRezervasyon::json(azAlan(m, "rezervasyon"));
    for (const Json &u : ksL(azAlan(m, "uyarilar")))
        s.uyarilar << KafeRezUyari{kfMetin(u, {"mesaj", "message"})};
    s.degismedi = kfBayrak(m, {"degismedi"});
    return s;
}

KafeRezMasaAcSonucu KafeRezMasaAcSonucu::json(const Json &veri) {
    const Json m = azM(veri);
    const Json adisyon = azAlan(m, "adisyon");
    // The bill may sit under "adisyon" or be the answer itself; the reservation is read from its
    // own key either way.
    return {KafeAdisyon::json(adisyon.is_object() ? adisyon : m),
            KafeRezervasyon::json(azAlan(m, "rezervasyon"))};
}

namespace kafe {

Blok::Blok(KafeRezervasyon rezervasyon, std::function<void()> tikla, QWidget *ust)
    : QWidget(ust), rezervasyon_(std::move(rezervasyon)), tikla_(std::move(tikla)) {
    // Reads the member, since the parameter has already been moved from.
    setObjectName(QStringLiteral("rez-blok-%1").arg(rezervasyon_.id));
    setToolTip(ipucuMetni(rezervasyon_));
    setCursor(Qt::PointingHandCursor);
}

const KfTon &Blok::ton(KafeRezDurum durum) {
    switch (durum) {
    case KafeRezDurum::bekliyor:
        return kfTonUyari;
    case KafeRezDurum::onaylandi:
        return kfTonBilgi;
    case KafeRezDurum::geldi:
        return kfTonBasari;
    case KafeRezDurum::gelmedi:
        return kfTonTehlike;
    case KafeRezDurum::iptal:
        break;
    }
    return kfTonNotr;
}

QString Blok::ipucuMetni(const KafeRezervasyon &r) {
    QString metin = r.saat + QLatin1Char(' ') + gorunenAd(r.ad) + QStringLiteral(" · ") +
                    QString::number(r.kisi) + QStringLiteral(" kişi · ") + r.durumEtiketi();
    if (!r.not_.isEmpty())
        metin += QLatin1Char('\n') + r.not_;
    return metin;
}

void Blok::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ciz(ressam, QRectF(rect()), rezervasyon_);
}

// Draws from its arguments alone: the parameter rezervasyon_ hides the field of that name. The
// origin moves to the corner of kutu, so the coordinates below start at 0, and restore gives the
// painter back unchanged.
void Blok::ciz(QPainter &ressam, const QRectF &kutu, const KafeRezervasyon &rezervasyon_) {
    ressam.save();
    ressam.translate(kutu.topLeft());
    const qreal width = kutu.width(), height = kutu.height();
    ressam.setRenderHint(QPainter::Antialiasing);
    const KfTon &t = ton(rezervasyon_.durum);
    // The half-pixel inset puts the 1 px border on pixel centres, which keeps it sharp and inside
    // the box.
    const QRectF alan = QRectF(0, 0, width, height).adjusted(0.5, 0.5, -0.5, -0.5);
    // The bar down the left edge is the box in the status colour showing past the body's left
    // edge: no clip path, which the day chart would pay for on every block of every frame.
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(kfRenk(t.on));
    ressam.drawRoundedRect(alan, 8, 8);
    ressam.setPen(QPen(kfRenk(t.kenar), 1));
    ressam.setBrush(kfRenk(t.zemin));
    ressam.drawRoundedRect(alan.adjusted(4, 0, 0, 0), 7, 7);

    static const QFont saatYazisi = dpxYazi(12, QFont::DemiBold);
    static const QFont adYazisi = dpxYazi(12.5);
    static const QFont kisiYazisi = dpxYazi(12, QFont::Bold);
    qreal x = 10;
    const qreal saatG = QFontMetricsF(saatYazisi).horizontalAdvance(rezervasyon_.saat);
    ressam.setFont(saatYazisi);
    ressam.setPen(kfRenk(t.on));
    ressam.drawText(QRectF(x, 0, saatG + 1, height), Qt::AlignVCenter | Qt::AlignLeft, rezervasyon_.saat);
    x += saatG + 8;
    const QString kisi = QString::number(rezervasyon_.kisi);
    const qreal kisiG = QFontMetricsF(kisiYazisi).horizontalAdvance(kisi);
    // Laid out from the right edge: 8 margin, 11 icon, 3 gap, then the count. At width 160 with a
    // count 7 wide, sag is 131 and the icon spans 141 to 152.
    const qreal sag = width - 8 - 11 - 3 - kisiG;
    ressam.setFont(adYazisi);
    ressam.setPen(kfRenk(KfPalet::murekkep));
    // The name gets what is left between time and count. With sag 131 and a time 30 wide, x is 48
    // and the name has 77; in a narrow block the result would go negative, so it stops at 0.
    const qreal adYeri = std::max<qreal>(0, sag - 6 - x);
    ressam.drawText(QRectF(x, 0, adYeri, height), Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetricsF(adYazisi).elidedText(rezervasyon_.ad, Qt::ElideRight, adYeri));
    ressam.setFont(kisiYazisi);
    ressam.setPen(kfRenk(KfPalet::soluk));
    ressam.drawText(QRectF(sag, 0, kisiG + 1, height), Qt::AlignVCenter | Qt::AlignLeft, kisi);
    ikonCiz(ressam, QRectF(sag + kisiG + 3, (height - 11) / 2.0, 11, 11), Ikon{0xF007}, 10,
            kfRenk(KfPalet::soluk));
    ressam.restore();
}

// Acts on release and only inside the block, so dragging off before letting go cancels the tap.
void Blok::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tikla_) {
        const auto tikla = tikla_;
        tikla();
    }
    QWidget::mouseReleaseEvent(olay);
}

} // namespace kafe

} // namespace tarvix
