/*
 * Turns an order row and one line's finance into the cards of the orders list: commission, service
 * fee, cargo, cost, other expenses, and the right-hand cell with price, VAT and profit. Each cell
 * function collects rows of styled parts and closes them with kart; nothing is stored between
 * calls. The amounts are formatted as given, not recomputed. Whether a line is cancelled, fully
 * returned or otherwise out of profit is settled by three small predicates, which the cells share
 * so that their pills, greys and warnings agree.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_finans.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>

#include <cmath>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// Amounts up to this size count as zero. It lies below half a hundredth, so 0.003, which two
// decimals would print as 0.00, gets neither a minus nor a red colour, while 0.01 gets both.
constexpr double kEsik = 0.004;

const QColor kKirmizi = QColor::fromRgba(P::kirmizi600), kKoyu = QColor::fromRgba(P::gri900),
             kGri = QColor::fromRgba(P::gri400), kAmber = QColor::fromRgba(P::amber600),
             kKahve = QColor::fromRgba(P::amber700), kYesil = QColor::fromRgba(P::yesil700),
             kAltGri = QColor::fromRgba(P::gri500);

DpxYaziStili stil(QColor renk, int agirlik = 0, qreal boyut = 0) {
    DpxYaziStili s;
    s.renk = std::move(renk);
    s.agirlik = agirlik;
    s.boyut = boyut;
    return s;
}

// The tooltip is set on the part after it is made. std::get throws if the part holds another kind,
// so the type named here must match the factory called above it.
DpxParca metin(const QString &m, const DpxYaziStili &s = {}, const QString &ipucu = {}) {
    DpxParca p = DpxParca::metin(m, s);
    std::get<DpxParca::Metin>(p.icerik).ipucu = ipucu;
    return p;
}

DpxParca pill(const QString &m, const QColor &arka, const QColor &yazi, Ikon ikon,
              const QString &ipucu = {}) {
    DpxParca p = DpxParca::pill({m, arka, yazi, ikon});
    std::get<DpxParca::Pill>(p.icerik).ipucu = ipucu;
    return p;
}

// A grey label, an optional note, and the value in bold.
DpxHucreSatiri cizgi(const QString &etiket, const QString &deger, const QColor &renk = kKoyu,
                     std::optional<DpxParca> not_ = std::nullopt, const QString &ipucu = {}) {
    DpxHucreSatiri l{metin(etiket, stil(kAltGri, 0, 11.5), ipucu)};
    if (not_)
        l << *not_;
    l << metin(deger, stil(renk, QFont::Bold, 12));
    return l;
}

// With kilit a small red lock follows the heading. It is painted by hand as a 12 × 14 part, and
// its tooltip says that a cancelled order is out of profit; callers pass it for cancelled lines
// only.
DpxHucreSatiri altBaslik(const QString &m, bool kilit) {
    DpxHucreSatiri l{metin(m, stil(kAltGri, QFont::DemiBold, 11))};
    if (kilit) {
        DpxParca p = DpxParca::ozel(
            QSizeF(12, 14), [](QPainter &r, const QRectF &a) { ikonCiz(r, a, Ikon{0xf023}, 9, kKirmizi); });
        std::get<DpxParca::Ozel>(p.icerik).ipucu = QStringLiteral("İptal siparişi — kâr dışı");
        l << p;
    }
    return l;
}

DpxHucreSatiri buyukDeger(const QString &m, const QColor &renk) {
    return {metin(m, stil(renk, QFont::Bold, 15))};
}

// A small grey note; it wraps onto a second line in a narrow card rather than being cut.
DpxHucreSatiri kucuk(const QString &m, const QColor &renk = kAltGri, const QString &ipucu = {}) {
    DpxYaziStili s = stil(renk, 0, 11);
    s.enFazlaSatir = 2;
    return {metin(m, s, ipucu)};
}

// vurgulu marks a card that asks for attention; only the cost cell sets it, for a missing cost.
PzmFinansKarti kart(QList<DpxHucreSatiri> satirlar, bool vurgulu = false) {
    return {DpxHucre::satirlar(std::move(satirlar)), vurgulu};
}

const QString &birimi(const PzmSiparisSatiri &s) {
    return s.paraBirimi;
}

} // namespace

// For costs given as positive numbers: 12 is shown with a true minus sign (U+2212), 0.003 without
// one. A negative x is printed as its absolute value with no sign, so a caller that has to tell
// the two apart must do so itself, as the VAT row does.
QString pzmEksi(double x, const QString &birim) {
    if (x > kEsik)
        return QChar(0x2212) + crPara(x, birim);
    return crPara(std::abs(x), birim);
}

// Uses the same threshold as pzmEksi, so the red colour and the minus appear together.
QColor pzmEksiRengi(double x) {
    return x > kEsik ? kKirmizi : kKoyu;
}

bool pzmKalemIptal(const PzmSiparisSatiri &s) {
    return s.durumGrubu == u"iptal";
}

// The return status alone is not enough: no unit may be left in profit. With 3 units of which 1
// came back, karAdet is 2 and the line still counts; at karAdet 0 it is a full return.
bool pzmKalemTamIade(const PzmSiparisSatiri &s, const PzmKalemFinans &f) {
    return s.durumGrubu == u"iade" && f.karAdet < 1;
}

// The one test for greying a line's figures and dropping its warnings. A partial return does not
// meet it.
bool pzmKalemKarDisi(const PzmSiparisSatiri &s, const PzmKalemFinans &f) {
    return pzmKalemIptal(s) || pzmKalemTamIade(s, f);
}

// Lists the state pill, the discounts, the commission with its rate, and the withholding. Out of
// profit both discount rows go, and the commission and withholding amounts turn grey instead of
// red.
PzmFinansKarti pzmKomisyonHucresi(const PzmSiparisSatiri &s, const PzmSiparisKalemi &k,
                                  const PzmKalemFinans &f) {
    const QString &b = birimi(s);
    const bool disi = pzmKalemKarDisi(s, f);
    QList<DpxHucreSatiri> l;
    // At most one pill is shown, and the first match wins. The partial one looks at the counts,
    // not at the status: 1 returned of 3 reads "Kısmi İade 1/3", and its tooltip names the 2 that
    // remain.
    if (pzmKalemIptal(s))
        l << DpxHucreSatiri{pill(QStringLiteral("İptal Edildi"),
                                 QColor::fromRgba(Tema::saydam(P::kirmizi600, 26)), kKirmizi, Ikon{0xf00d})};
    else if (pzmKalemTamIade(s, f))
        l << DpxHucreSatiri{pill(QStringLiteral("İade Edildi"),
                                 QColor::fromRgba(Tema::saydam(P::amber700, 26)), kKahve, Ikon{0xf0e2})};
    else if (f.iadeAdet > 0 && f.karAdet > 0)
        l << DpxHucreSatiri{
            pill(QStringLiteral("Kısmi İade %1/%2").arg(f.iadeAdet).arg(f.adet),
                 QColor::fromRgba(Tema::saydam(P::amber700, 26)), kKahve, Ikon{0xf0e2},
                 QStringLiteral("%1 adetten %2 adedi iade edildi; kalan %3 adet kâra dahildir.")
                     .arg(f.adet)
                     .arg(f.iadeAdet)
                     .arg(f.karAdet))};
    if (!disi && k.indirim > kEsik)
        l << cizgi(QStringLiteral("İndirim:"), pzmEksi(k.indirim, b), kKirmizi);
    // Either flag is enough, whether the amount or only the rate was estimated; it changes the
    // label and adds the pill to the rate row.
    const bool tahmini = f.komisyonTahmini || f.komisyonOranTahmini;
    // An unknown commission is written out in amber, since a zero would read as no commission at
    // all. The rate row below is shown in either case.
    if (!f.komisyonYok)
        l << cizgi(tahmini ? QStringLiteral("Tahmini Komisyon:") : QStringLiteral("Komisyon:"),
                   pzmEksi(f.komisyon, b), disi ? kGri : kKirmizi);
    else
        l << cizgi(QStringLiteral("Komisyon:"), QStringLiteral("bilinmiyor"), kAmber);
    std::optional<DpxParca> not_;
    if (tahmini)
        not_ = pill(QStringLiteral("Tahmini"), QColor::fromRgba(P::gri100), QColor::fromRgba(P::gri500), {},
                    QStringLiteral("Pazaryeri komisyon tutarı bildirmedi; orandan (ya da ürünün geçmişinden) "
                                   "hesaplandı."));
    l << cizgi(QStringLiteral("Komisyon (%):"), QStringLiteral("%") + crSayi(f.komisyonOran, 2), kKoyu, not_);
    // Carried by the marketplace, so it is grey and has no minus: it does not lower what the
    // seller gets. The label comes from the data and is used in the tooltip as well.
    if (!disi && f.pazaryeriIndirim > kEsik)
        l << cizgi(f.pazaryeriIndirimEtiket + u':', crPara(f.pazaryeriIndirim, b), kGri, std::nullopt,
                   f.pazaryeriIndirimEtiket +
                       QStringLiteral(" pazaryeri tarafından karşılanır — satıcıya gider "
                                      "değildir."));
    l << cizgi(QStringLiteral("Stopaj:"), pzmEksi(f.stopaj, b), disi ? kGri : kKirmizi);
    return kart(std::move(l));
}

PzmFinansKarti pzmHizmetHucresi(const PzmSiparisSatiri &s, const PzmKalemFinans &f) {
    QList<DpxHucreSatiri> l{altBaslik(QStringLiteral("Hizmet Bedeli"), pzmKalemIptal(s))};
    // A missing fee is not a fee of zero: no value gives a dash, 0 gives a formatted amount
    // without a minus.
    if (!f.hizmet)
        l << buyukDeger(QStringLiteral("—"), kGri);
    else
        l << buyukDeger(pzmEksi(*f.hizmet, birimi(s)), pzmEksiRengi(*f.hizmet));
    return kart(std::move(l));
}

// Unlike the service fee, the cargo cost always has a number, so there is no dash here. An
// estimated one is marked twice, by "~" in the heading and by the note below. The company and
// tracking number close the cell.
PzmFinansKarti pzmKargoHucresi(const PzmSiparisSatiri &s, const PzmKalemFinans &f) {
    QList<DpxHucreSatiri> l{
        altBaslik(f.kargoTahmini ? QStringLiteral("Kargo Tutarı ~") : QStringLiteral("Kargo Tutarı"),
                  pzmKalemIptal(s)),
        buyukDeger(pzmEksi(f.kargo, birimi(s)), pzmEksiRengi(f.kargo))};
    if (f.kargoTahmini)
        l << kucuk(
            QStringLiteral("Tahmini — ayardaki varsayılan tutar"), kAltGri,
            QStringLiteral("Pazaryeri kargo tutarını bildirmiyor; kanal ayarlarındaki varsayılan kargo "
                           "tutarı kullanıldı (paket kargosu ilk kaleme yazılır)."));
    l << pzmKargoSatirlari(s);
    return kart(std::move(l));
}

PzmFinansKarti pzmMaliyetHucresi(const PzmSiparisSatiri &s, const PzmKalemFinans &f) {
    const QString &b = birimi(s);
    QList<DpxHucreSatiri> l{altBaslik(s.durumGrubu == u"iade" ? QStringLiteral("Birim Maliyet (İade)")
                                                              : QStringLiteral("Birim Maliyet"),
                                      false),
                            buyukDeger(crPara(f.birimMaliyet, b), kKoyu),
                            kucuk(QStringLiteral("Toplam: ") + crPara(f.maliyet, b))};
    // Spells out the multiplication over the units still in profit: 3 units at a cost of 50 add
    // "50 × 3 adet". For one unit it would only repeat the big figure. The total above is the
    // finance's own maliyet, not this product.
    if (f.karAdet >= 2)
        l << kucuk(crPara(f.birimMaliyet, b) + QStringLiteral(" × %1 adet").arg(f.karAdet));
    bool vurgulu = false;
    // The missing cost matters only while the line counts towards profit; a cancelled or fully
    // returned one gets neither the warning nor the highlight. The stock card note has no such
    // condition.
    if (f.maliyetKaynak == u"yok" && !pzmKalemKarDisi(s, f)) {
        l << DpxHucreSatiri{DpxParca::simge(Ikon{0xf071}, kAmber, 10),
                            metin(QStringLiteral("Maliyet girilmemiş"),
                                  stil(QColor::fromRgba(P::amber800), QFont::Bold, 11.5))};
        vurgulu = true;
    } else if (f.maliyetKaynak == u"stok") {
        l << kucuk(QStringLiteral("Stok kartından"));
    }
    return kart(std::move(l), vurgulu);
}

// Follows the service fee's rule of a dash for no value, but never shows the lock.
PzmFinansKarti pzmDigerHucresi(const PzmSiparisSatiri &s, const PzmKalemFinans &f) {
    QList<DpxHucreSatiri> l{altBaslik(QStringLiteral("Diğer Masraflar"), false)};
    if (!f.digerMasraf)
        l << buyukDeger(QStringLiteral("—"), kGri);
    else
        l << buyukDeger(pzmEksi(*f.digerMasraf, birimi(s)), pzmEksiRengi(*f.digerMasraf));
    return kart(std::move(l));
}

// Chooses the text, colours and tooltip of the net profit box without drawing it. Out of profit is
// settled first, so such a box is grey whatever the sign of the amount.
PzmNetKarKutusu pzmNetKarKutusu(double deger, const QString &birim, bool karDisi) {
    PzmNetKarKutusu k;
    k.metin = crPara(deger, birim);
    if (karDisi) {
        k.dolgu = QColor::fromRgba(P::gri100), k.kenar = QColor::fromRgba(P::gri300),
        k.yazi = QColor::fromRgba(P::gri500);
        k.ipucu = QStringLiteral("İade/iptal: kâr dışı");
        return k;
    }
    // Zero and a tiny loss count as green: −0.003 would print as zero, so only a loss beyond the
    // threshold, such as −0.01, turns red.
    if (deger >= -kEsik)
        k.dolgu = QColor::fromRgba(P::yesil50), k.kenar = QColor::fromRgba(P::yesil600),
        k.yazi = QColor::fromRgba(P::yesil600);
    else
        k.dolgu = QColor::fromRgba(P::kirmizi50), k.kenar = kKirmizi, k.yazi = kKirmizi;
    k.ipucu = QStringLiteral("Ara kâr − ödenecek KDV − stopaj (cebe giren)");
    return k;
}

QString pzmKdvMetni(const PzmKalemFinans &f) {
    return QStringLiteral("KDV %") + crSayi(f.kdvOrani, 0);
}

// Without a breakdown only the difference is told. With one, the text reads as a sum: 20 on the
// sale less 10 + 2 + 1 + 1 gives 6. That last figure is f.kdv as it came, not worked out here, so
// it is right only as far as the data agrees.
QString pzmKdvIpucu(const PzmKalemFinans &f, const QString &b) {
    const QString bas = pzmKdvMetni(f);
    if (!f.kdvDokumu)
        return bas + QStringLiteral(" · KDV farkı ") + crPara(f.kdv, b) +
               QStringLiteral(" (eksi ise devreden KDV).");
    const PzmKdvDokumu &d = *f.kdvDokumu;
    return bas + u'\n' + QStringLiteral("Hesaplanan KDV ") + crPara(d.satis, b) +
           QStringLiteral(" − indirilecek (alış ") + crPara(d.alis, b) + QStringLiteral(" + komisyon ") +
           crPara(d.komisyon, b) + QStringLiteral(" + kargo ") + crPara(d.kargo, b) +
           QStringLiteral(" + hizmet ") + crPara(d.hizmet, b) + QStringLiteral(")\n= KDV farkı ") +
           crPara(f.kdv, b) + QStringLiteral(". Eksi ise devreden KDV.");
}

// Gives zero to two rows; with both texts empty the list is empty, and appending it leaves a cell
// unchanged.
QList<DpxHucreSatiri> pzmKargoSatirlari(const PzmSiparisSatiri &s) {
    QList<DpxHucreSatiri> l;
    if (!s.kargoFirma.isEmpty())
        l << DpxHucreSatiri{DpxParca::simge(Ikon{0xf0d1}, kAltGri, 10),
                            metin(s.kargoFirma, stil(kAltGri, 0, 11.5))};
    if (!s.kargoTakip.isEmpty())
        l << DpxHucreSatiri{metin(s.kargoTakip, stil(kKoyu, QFont::Bold, 11.5),
                                  QStringLiteral("Takip numarası: ") + s.kargoTakip)};
    return l;
}

namespace {

// Red only for a loss beyond the threshold, otherwise plain grey: green is kept for the net profit
// box and for VAT in the seller's favour.
DpxHucreSatiri araKar(double deger, const QString &b) {
    return {metin(QStringLiteral("Ara kâr"), stil(kAltGri, 0, 11.5),
                  QStringLiteral("Vergi öncesi: satış − maliyet − komisyon − kargo − hizmet")),
            metin(crPara(deger, b),
                  stil(deger < -kEsik ? kKirmizi : QColor::fromRgba(P::gri700), QFont::Bold, 12))};
}

// The box drawn as one piece of the cell's width.
DpxHucreSatiri netKar(double deger, const QString &b, bool disi) {
    // Settled now and captured by value, because the painter runs later, when the arguments of
    // this call are gone.
    const PzmNetKarKutusu k = pzmNetKarKutusu(deger, b, disi);
    DpxParca p = DpxParca::ozel(QSizeF(196, 32), [k](QPainter &r, const QRectF &a) {
        // The pen, brush, font and render hint are put back at the end, so they do not carry over
        // into whatever the same painter draws next.
        r.save();
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(QPen(k.kenar, 1));
        r.setBrush(k.dolgu);
        // Half a pixel inwards puts the centre of the 1 px border on whole pixels and keeps the
        // line inside the box.
        r.drawRoundedRect(a.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        QFont y = r.font();
        y.setPixelSize(12);
        y.setWeight(QFont::DemiBold);
        r.setFont(y);
        r.setPen(k.yazi);
        r.drawText(a.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Net kâr"));
        y.setPixelSize(15);
        y.setWeight(QFont::ExtraBold);
        r.setFont(y);
        // 80 px are kept back for the "Net kâr" label and the side margins, so at the full width
        // of 196 the amount has 116 px before it is shortened with an ellipsis.
        const QString m = QFontMetricsF(y).elidedText(k.metin, Qt::ElideRight, a.width() - 80);
        r.drawText(a.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignRight, m);
        r.restore();
    });
    std::get<DpxParca::Ozel>(p.icerik).ipucu = k.ipucu;
    return {p};
}

} // namespace

// Serves both a single line and, with a null k, the order as a whole. karGor is the viewer's right
// to see profit: without it the price stays and cargo rows stand in for VAT and profit.
PzmFinansKarti pzmSagHucre(const PzmSiparisSatiri &s, const PzmSiparisKalemi *k, bool karGor) {
    const QString &b = birimi(s);
    const bool dusuk = s.durumGrubu == u"iptal" || s.durumGrubu == u"iade";
    // Points into the line's own optional, so it is valid only as long as k is; it is null both
    // without a line and for a line without finance.
    const PzmKalemFinans *f = k && k->finans ? &*k->finans : nullptr;
    // The most exact price at hand wins: the finance's, then the line's amount, then the order's
    // total.
    const double fiyat = f ? f->siparisFiyati : k ? k->tutar : s.tutar;
    DpxYaziStili fs = stil(dusuk ? kAltGri : kKoyu, QFont::ExtraBold, 18);
    // Struck through by the order's status alone, without looking at how many units are still in
    // profit.
    fs.ustuCizili = dusuk;
    QList<DpxHucreSatiri> l{{metin(crPara(fiyat, b), fs)}};
    if (k) {
        DpxHucreSatiri birim{metin(k->adet < 2 ? QStringLiteral("Birim ") + crPara(k->fiyat, b)
                                               : QStringLiteral("Birim ") + crPara(k->fiyat, b) +
                                                     QStringLiteral(" × %1").arg(k->adet),
                                   stil(kAltGri, QFont::DemiBold, 11))};
        // The discount is left out for a cancelled or returned order, whose price is already
        // struck through.
        if (k->indirim > kEsik && !dusuk)
            birim << metin(QStringLiteral("İndirim ") + crPara(k->indirim, b),
                           stil(QColor::fromRgba(P::kirmizi700), QFont::DemiBold, 11));
        l << birim;
    }
    if (f && karGor) {
        // VAT owed is a cost: a balance that rounds to nothing shows no minus, as every cost here.
        const QString kdv = f->kdv >= 0 ? pzmEksi(f->kdv, b) : u'+' + crPara(std::abs(f->kdv), b);
        // VAT owed is drawn as a cost and a credit as a gain: 6 gives a red "−6", 0.002 a dark
        // amount without a sign, −5 a green "+5".
        l << DpxHucreSatiri{pill(pzmKdvMetni(*f), QColor::fromRgba(P::gri100), QColor::fromRgba(P::gri500),
                                 Ikon{0xf543}, pzmKdvIpucu(*f, b)),
                            metin(kdv, stil(f->kdv >= 0 ? pzmEksiRengi(f->kdv) : kYesil, QFont::Bold, 12))};
        l << araKar(f->araKar, b);
        l << netKar(f->netKar, b, pzmKalemKarDisi(s, *f));
    } else if (!k && karGor && s.kar) {
        // The order's own profit stands in only when there is no line. A line without finance
        // falls to the cargo rows below even if s.kar is set, since the order's figure would be
        // read as the line's.
        l << araKar(s.kar->araKar, b);
        // For the order as a whole the flag comes with its profit record; the line predicates need
        // a line's finance and cannot be asked here.
        l << netKar(s.kar->netKar, b, s.kar->karDisi);
    } else {
        l << pzmKargoSatirlari(s);
    }
    return kart(std::move(l));
}

} // namespace tarvix
