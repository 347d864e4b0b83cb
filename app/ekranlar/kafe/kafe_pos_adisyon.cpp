/*
 * Draws the ticket column of the cafe's point of sale. Free functions first turn the ticket and
 * the user's role into badges, permissions, totals and button states; the widgets below them paint
 * these and call the actions they were given. The panel stores the latest view, compares a
 * signature of what it draws, and on a difference rebuilds the header, the bands, one of several
 * bodies and, with a ticket, the totals and action bar. Selecting a line or opening a reservation
 * rebuilds from the same stored view. Throughout, an empty std::function means "not allowed now",
 * so permission and busy state reach a button as a missing action.
 */
#include "app/ekranlar/kafe/kafe_pos_adisyon.h"

#include "app/core/tema.h"
#include "app/ekranlar/kafe/kafe_kds_ayar.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_eylemli_dugme.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvix {

namespace {

// The minus sign stands before amounts taken off; the dash below stands in for a missing amount or
// time.
constexpr QChar kEksi(0x2212);
constexpr QChar kTire(0x2014);

} // namespace

// An unsent line is "Yeni" whatever its kitchen status says, so that test comes first. A sent line
// whose status has no case of its own counts as being in the kitchen.
std::pair<QString, KfTon> kafeKalemRozeti(const KafeKalem &k) {
    if (!k.gonderildi)
        return {QStringLiteral("Yeni"), kfTonNotr};
    switch (k.durum) {
    case KafeKalemDurumu::hazir:
        return {QStringLiteral("Hazır"), kfTonBasari};
    case KafeKalemDurumu::teslim:
        return {QStringLiteral("Teslim"), kfTonBasari};
    case KafeKalemDurumu::hazirlaniyor:
        return {QStringLiteral("Hazırlanıyor"), kfTonUyari};
    default:
        return {QStringLiteral("Mutfakta"), kfTonBilgi};
    }
}

// Decides what may be done with one line. A line already sent, with a menu product and not a
// treat, can be raised by a waiter outside cashier mode, but not lowered or cancelled. While a
// write is running nothing is allowed.
KafeKalemIzinleri kafeKalemIzinleri(const KafeKalem &k, bool garson, bool kasiyerKipi, bool mesgul) {
    const bool siparis = garson && !mesgul;
    KafeKalemIzinleri i;
    // Once the kitchen has the line, taking some of it back needs the cashier mode; before that
    // taking orders is enough.
    i.azalt = siparis && (!k.gonderildi || kasiyerKipi);
    i.iptal = i.azalt;
    // A sent line without a menu product (an id below 1) cannot be raised, although an unsent one
    // can. A treat is not raised in either case.
    i.artir = siparis && !k.ikram && !(k.gonderildi && k.menuUrunId < 1);
    // Depends on the cashier mode alone; the right to take orders plays no part here.
    i.ikram = kasiyerKipi && !mesgul && !k.ikram;
    return i;
}

// The order of the cells matters: toplamlar places them two to a row and names them by index. The
// first four are always there; "Ödenen" has index 4 without a service charge and 5 with one.
QList<KafeToplamHucresi> kafeToplamHucreleri(const KafeAdisyon &a) {
    // An amount of 0 or less becomes a dash, so an unused discount does not read as "−0".
    const auto eksiPara = [](double d) {
        return d > 0 ? QString(kEksi) + kfPara(d) : QString(kTire);
    };
    QList<KafeToplamHucresi> l;
    l << KafeToplamHucresi{QStringLiteral("Ara toplam"), kfPara(a.brut)};
    l << KafeToplamHucresi{QStringLiteral("İndirim"), eksiPara(a.indirim),
                           a.indirim > 0 ? KfPalet::tehlike : KfPalet::silik};
    l << KafeToplamHucresi{QStringLiteral("İkram"), eksiPara(a.ikram),
                           a.ikram > 0 ? KfPalet::tehlike : KfPalet::silik};
    l << KafeToplamHucresi{QStringLiteral("KDV (dahil)"), kfPara(a.kdv)};
    // The service charge is derived: it is what the total has beyond the gross less discount and
    // treats. With gross 200, discount 20, treats 10 and total 187 it is 187 - 170 = 17. An empty
    // ticket counts as having none.
    const double servis = a.brut > 0 ? a.toplam - (a.brut - a.indirim - a.ikram) : 0;
    // Half a kuruş as the threshold keeps the rounding remainder of the subtraction from appearing
    // as a service charge.
    if (servis > 0.005)
        l << KafeToplamHucresi{QStringLiteral("Servis"), kfPara(servis)};
    if (a.odenen > 0)
        l << KafeToplamHucresi{QStringLiteral("Ödenen"), kfPara(a.odenen), KfPalet::basari};
    return l;
}

// After a part payment the large figure is what is left to pay. OdeSatiri makes the same choice
// for the pay button, so the two have to change together.
std::pair<QString, double> kafeBuyukToplam(const KafeAdisyon &a) {
    if (a.odenen > 0)
        return {QStringLiteral("KALAN"), a.kalan()};
    return {QStringLiteral("TOPLAM"), a.toplam};
}

// Lists the boxes the role allows, in display order. The keys are more than names: eylemCubugu
// finds the icon and the action by them and treats a key it does not list as the cancellation, so
// a new box needs its own branch there.
QList<KafeEylemKutusu> kafeEylemKutulari(const KafeAdisyon &a, bool mesgul, bool garson, bool kasiyerKipi,
                                         const std::optional<KafeKalem> &secili) {
    const QList<KafeKalem> gorunen = a.gorunenKalemler();
    QList<KafeEylemKutusu> l;
    if (kasiyerKipi) {
        // True while at least one visible line is not a treat yet; false for a ticket without
        // lines.
        const bool ikramli =
            std::any_of(gorunen.begin(), gorunen.end(), [](const KafeKalem &k) { return !k.ikram; });
        l << KafeEylemKutusu{QStringLiteral("kafe-ikram"), QStringLiteral("İkram"),
                             secili ? secili->ad + QStringLiteral(" ikram edilsin")
                                    : QStringLiteral("İkram edilecek kalemi seçin"),
                             !mesgul && ikramli};
        l << KafeEylemKutusu{QStringLiteral("kafe-indirim"), QStringLiteral("İndirim"),
                             QStringLiteral("Adisyona % ya da ₺ indirim"), !mesgul && !gorunen.isEmpty()};
    }
    if (garson) {
        l << KafeEylemKutusu{
            QStringLiteral("kafe-tasi"), QStringLiteral("Taşı"),
            QStringLiteral("Adisyonu boş bir masaya taşı (masayı sürükleyip bırakmak da olur)"), !mesgul};
        l << KafeEylemKutusu{QStringLiteral("kafe-birlestir"), QStringLiteral("Birleştir"),
                             QStringLiteral("Başka bir dolu masanın adisyonunu bu masaya kat"), !mesgul};
    }
    // Outside the cashier mode a waiter may cancel a ticket just while it has no visible lines.
    // The closing true marks the box as dangerous, which colours its label.
    if (kasiyerKipi || (garson && gorunen.isEmpty()))
        l << KafeEylemKutusu{QStringLiteral("kafe-adisyon-iptal"), QStringLiteral("İptal"),
                             QStringLiteral("Adisyonu iptal et (sebep sorulur)"), !mesgul, true};
    return l;
}

// With 3 unsent lines the label ends in "(3)" and the button is the primary one; with none it is
// secondary and disabled. A running write disables it but keeps the primary look, so it does not
// change its style for a moment.
KafeMutfakDugmesi kafeMutfakDugmesi(const KafeAdisyon &a, bool mesgul) {
    const int n = a.gonderilmemis();
    return {n == 0 ? QStringLiteral("Mutfağa Gönder") : QStringLiteral("Mutfağa Gönder (%1)").arg(n),
            n == 0 ? QStringLiteral("Tüm kalemler mutfağa gönderildi")
                   : QString::number(n) + QStringLiteral(" kalem mutfakta görünmüyor"),
            !mesgul && n > 0, n > 0};
}

// Words the warning about unprinted kitchen slips, or gives none. The pair holds minutes and the
// number of slips: 7 and 2 give "(7 dk, 2 fiş)", while a single slip leaves the number out, "(7
// dk)".
std::optional<QString> kafeBasilmadiBandi(const KafeAdisyon &a, const QDateTime &simdi,
                                          std::chrono::milliseconds saatFarki) {
    const std::optional<std::pair<qint64, int>> b = kfBasilmayanFisler(a.fisler, simdi, saatFarki);
    if (!b)
        return std::nullopt;
    return QStringLiteral("Mutfak fişi basılmadı (") + QString::number(b->first) + QStringLiteral(" dk") +
           (b->second > 1 ? QStringLiteral(", ") + QString::number(b->second) + QStringLiteral(" fiş")
                          : QString()) +
           QStringLiteral(") — yazıcı bilgisayarını kontrol edin.");
}

// Gathers the tables with an open ticket from the halls. The resulting entries always have a
// ticket, which acikMasalar relies on when it reads the waiter and the total.
QList<KafeAcikMasa> kafeAcikMasalar(const MasaPlani &plan, const QDateTime &simdi,
                                    std::chrono::milliseconds saatFarki) {
    QList<KafeAcikMasa> l;
    for (const KafeSalon &s : plan.salonlar)
        for (const KafeMasa &m : s.masalar)
            if (m.adisyon)
                l << KafeAcikMasa{m, s.ad, m.adisyon->dakika(simdi, saatFarki)};
    // Longest open first. The stable sort leaves tables with equal minutes in plan order, so they
    // do not swap places between redraws.
    std::stable_sort(l.begin(), l.end(),
                     [](const KafeAcikMasa &a, const KafeAcikMasa &b) { return a.dakika > b.dakika; });
    return l;
}

// Names the body to draw; the order of the tests is the priority. Without a selected table the
// ticket is not considered, and a ticket wins over a reservation. kur compares these names and
// takes an unknown one for the empty table, so a new name needs a branch there as well.
QString kafeAdisyonGovdesi(const KafePosGorunumu &g) {
    const KafePosDurumu &d = g.durum;
    const std::optional<KafeMasa> masa = d.plan.seciliMasa();
    if (!masa)
        return d.plan.acikAdisyon() > 0 ? QStringLiteral("acik-masalar") : QStringLiteral("masa-secin");
    // Shows the loading body just while there is no ticket yet; a reload of the one on screen
    // leaves its lines in view.
    if (d.adisyonYukleniyor && !d.adisyon)
        return QStringLiteral("yukleniyor");
    if (d.adisyon)
        return d.adisyon->bos() ? QStringLiteral("kalemsiz") : QStringLiteral("kalemler");
    // rezervasyonBilgisi reads the reservation without testing it, so this condition has to
    // guarantee that there is one.
    if (masa->durum == KafeMasaDurumu::rezerve && masa->rezervasyon && masa->rezervasyon->id > 0)
        return QStringLiteral("rezervasyon");
    return QStringLiteral("bos-masa");
}

namespace kafe {

namespace {

// The icon is a character of the icon font, so it is an ordinary label whose colour comes from a
// style sheet.
QLabel *simgeEtiketi(Ikon simge, qreal boyut, QRgb renk) {
    auto *l = dpxDuzEtiket(ikon(simge.kod));
    l->setFont(ikonYaziTipi(simge.stil, boyut));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

// A box painted in a tone: the bands, the cards of the panel.
class TonKutusu : public QWidget {
public:
    TonKutusu(QRgb zemin, QRgb kenar, qreal kose = 12) : zemin_(zemin), kenar_(kenar), kose_(kose) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kfRenk(kenar_), 1));
        p.setBrush(kfRenk(zemin_));
        // Inset by half a pixel, so the 1-wide border falls on whole pixels and is not clipped at
        // the edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kose_, kose_);
    }

private:
    QRgb zemin_;
    QRgb kenar_;
    qreal kose_;
};

// A stripe of one colour with a rule on one side: the header's, the totals', the action bar's.
class Serit : public QWidget {
public:
    // ustCizgi puts the rule on the top edge, as for the totals and the action bar; otherwise it
    // runs along the bottom, as under the header.
    Serit(QRgb zemin, bool ustCizgi) : zemin_(zemin), ust_(ustCizgi) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), kfRenk(zemin_));
        p.setPen(kfRenk(KfPalet::cizgi));
        // height() - 1 is the last row of pixels; a line at height() would lie outside the widget.
        const int y = ust_ ? 0 : height() - 1;
        p.drawLine(0, y, width(), y);
    }

private:
    QRgb zemin_;
    bool ust_;
};

// Builds one notice band. Without a kapat action there is no close button, and the right margin
// grows from 4 to 12 because the text then ends there. The text and the button are named after the
// key, with "-metin" and "-kapat".
QWidget *bant(const KfTon &ton, Ikon simge, const QString &metin, std::function<void()> kapat,
              const QString &anahtar) {
    auto *b = new TonKutusu(ton.zemin, ton.kenar);
    b->setObjectName(anahtar);
    auto *d = dpxYatayDuzen(b, 8, {12, 6, kapat ? 4 : 12, 6});
    d->addWidget(simgeEtiketi(simge, 14, ton.on), 0, Qt::AlignVCenter);
    auto *yazi = kfEtiket(metin, dpxYazi(13, QFont::DemiBold), ton.on);
    yazi->setObjectName(anahtar + QStringLiteral("-metin"));
    d->addWidget(yazi, 1);
    if (kapat) {
        auto *k = new KfIkonDugme(
            {.simge = pos::kKapat, .ipucu = QStringLiteral("Kapat"), .eylem = kapat, .renk = ton.on});
        k->setObjectName(anahtar + QStringLiteral("-kapat"));
        d->addWidget(k);
    }
    return b;
}

// The guests button: the count (or "–") over "KİŞİ".
class MisafirDugmesi : public KfEylemliDugme {
public:
    // An empty action makes this a plain display: the tooltip no longer offers a change and
    // hovering does not highlight it.
    MisafirDugmesi(qint64 sayi, std::function<void()> eylem) : KfEylemliDugme(std::move(eylem)), sayi_(sayi) {
        setObjectName(QStringLiteral("kafe-misafir"));
        setFixedSize(60, 52);
        setToolTip(eylem_ ? QStringLiteral("Misafir sayısını değiştir") : QStringLiteral("Misafir sayısı"));
        setAccessibleName(QStringLiteral("Misafir sayısı"));
    }
    QString metin() const { return sayi_ < 1 ? QStringLiteral("–") : QString::number(sayi_); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kfRenk(kfTonNotr.kenar), 1));
        p.setBrush(kfRenk(uzerinde() && eylem_ ? KfPalet::uzerinde : kfTonNotr.zemin));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        const QFont sayi = dpxYazi(15, QFont::Bold);
        const QString m = metin();
        // The icon with its gap takes 16 and the number follows; the two are centred as one group.
        // For a number 17 wide, w is 33, the group starts at (60 - 33) / 2 = 13.5 and the number
        // at 29.5.
        const qreal w = 16 + QFontMetricsF(sayi).horizontalAdvance(m);
        const qreal x = (width() - w) / 2;
        ikonCiz(p, QRectF(x, 6, 14, 24), pos::kKisiler, 12, kfRenk(KfPalet::soluk));
        p.setFont(sayi);
        p.setPen(kfRenk(KfPalet::murekkep));
        p.drawText(QRectF(x + 16, 6, w, 24), Qt::AlignLeft | Qt::AlignVCenter, m);
        p.setFont(dpxYazi(10, QFont::Bold));
        p.setPen(kfRenk(KfPalet::silik));
        p.drawText(QRectF(0, 30, width(), 16), Qt::AlignCenter, QStringLiteral("KİŞİ"));
    }

private:
    qint64 sayi_;
};

// Builds the header for three cases: no table, a table without a ticket, and a ticket. Masa and
// ticket are independent, so a ticket whose table is not selected is titled "Adisyon".
QWidget *baslik(const std::optional<KafeMasa> &masa, const std::optional<KafeAdisyon> &a, qint64 dakika,
                bool misafirDegisir, std::function<void()> misafir) {
    auto *w = new Serit(KfPalet::beyaz, false);
    w->setMinimumHeight(72);
    auto *d = dpxYatayDuzen(w, 10, {16, 10, 12, 10});
    auto *sutun = new QVBoxLayout;
    sutun->setSpacing(4);
    auto *ad =
        kfEtiket(masa ? masa->ad : QStringLiteral("Adisyon"), dpxYazi(18, QFont::Bold), KfPalet::murekkep);
    ad->setObjectName(QStringLiteral("kafe-adisyon-baslik"));
    sutun->addWidget(ad);
    auto *satir = new QWidget;
    auto *sd = new SarmaliDuzen(8, 4, false, satir);
    sd->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    if (!a) {
        sd->addWidget(new KfYazi(masa ? QStringLiteral("Açık adisyon yok") : QStringLiteral("Masa seçilmedi"),
                                 dpxYazi(12, QFont::DemiBold), kfRenk(KfPalet::silik)));
        // The capacity is shown just when it is known; 0 adds no badge.
        if (masa && masa->kapasite > 0)
            sd->addWidget(new KfRozet({.metin = QString::number(masa->kapasite) + QStringLiteral(" kişilik"),
                                       .ton = kfTonNotr,
                                       .simge = pos::kKisiler}));
    } else {
        auto *no = new KfYazi(a->no + QStringLiteral(" · ") + QString::number(a->gorunenKalemler().size()) +
                                  QStringLiteral(" kalem"),
                              dpxYazi(12, QFont::Bold), kfRenk(KfPalet::soluk));
        no->setObjectName(QStringLiteral("kafe-adisyon-no"));
        sd->addWidget(no);
        if (!a->garson.isEmpty()) {
            auto *g = new QWidget;
            auto *gd = dpxYatayDuzen(g, 4);
            gd->addWidget(simgeEtiketi(pos::kGarson, 11, KfPalet::silik));
            gd->addWidget(new KfYazi(a->garson, dpxYazi(12, QFont::DemiBold), kfRenk(KfPalet::soluk)));
            sd->addWidget(g);
        }
        // A ticket opened less than a minute ago has no duration badge yet.
        if (dakika > 0) {
            auto *s = new KfRozet({.metin = kfSureMetni(std::chrono::minutes(dakika)),
                                   .ton = kafeDakikaTonu(dakika),
                                   .simge = pos::kSaat});
            s->setObjectName(QStringLiteral("kafe-adisyon-sure"));
            sd->addWidget(s);
        }
    }
    sutun->addWidget(satir);
    d->addLayout(sutun, 1);
    // Guests belong to a ticket, so without one there is no button. If they may not be changed,
    // the button gets an empty action and still shows the count.
    if (a)
        d->addWidget(
            new MisafirDugmesi(a->misafir, misafirDegisir ? std::move(misafir) : std::function<void()>()), 0,
            Qt::AlignTop);
    return w;
}

// One line of the ticket.
class KalemSatiri : public QWidget {
public:
    // Builds the row from one line of the ticket. k and e are used during construction alone; what
    // the buttons need later is copied into their actions. The caller works out izin, so the row
    // itself does not ask about roles.
    KalemSatiri(const KafeKalem &k, bool secili, KafeKalemIzinleri izin, const KafeAdisyonEylemleri &e,
                std::function<void()> dokun)
        : secili_(secili), dokun_(std::move(dokun)) {
        setObjectName(QStringLiteral("kafe-kalem-%1").arg(k.id));
        setMinimumHeight(56);
        setCursor(Qt::PointingHandCursor);
        auto *dis = dpxDikeyDuzen(this, 8, {16, 8, 12, 8});
        // The name and its details beside the amount; under them the badges and the stepper, so a
        // narrow column still gives the name its width.
        auto *d = new QHBoxLayout;
        d->setSpacing(10);
        auto *sol = new QVBoxLayout;
        sol->setSpacing(3);
        sol->addWidget(kfEtiket(k.ad, dpxYazi(14, QFont::Bold), KfPalet::murekkep));
        const QString ayrinti = k.ayrinti();
        if (!ayrinti.isEmpty()) {
            auto *a = kfEtiket(ayrinti, dpxYazi(12, QFont::Medium), KfPalet::markaKoyu);
            a->setObjectName(QStringLiteral("kafe-kalem-ayrinti-%1").arg(k.id));
            sol->addWidget(a);
        }
        d->addLayout(sol, 1);
        auto *sag = new QVBoxLayout;
        sag->setSpacing(2);
        auto *tutar =
            new KfPara(k.tutar, dpxYazi(14, QFont::Bold), k.ikram ? KfPalet::silik : KfPalet::murekkep);
        tutar->setObjectName(QStringLiteral("kafe-kalem-tutar-%1").arg(k.id));
        sag->addWidget(tutar, 0, Qt::AlignRight);
        // For a quantity of 1 the unit price would repeat the amount. 3 pieces at 40 show "× " and
        // 40 under the total, and a half portion shows its unit price as well.
        if (k.adet != 1 && k.birimFiyat > 0) {
            auto *birim = new KfYazi(QStringLiteral("× ") + kfPara(k.birimFiyat), dpxYazi(11, QFont::Medium),
                                     kfRenk(KfPalet::silik));
            birim->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
            birim->setObjectName(QStringLiteral("kafe-kalem-birim-%1").arg(k.id));
            sag->addWidget(birim, 0, Qt::AlignRight);
        }
        sag->addStretch(1);
        auto *sagKutu = new QWidget;
        sagKutu->setLayout(sag);
        // One fixed width for the amounts keeps them in a column down the list and leaves the rest
        // of the row to the name.
        sagKutu->setFixedWidth(84);
        d->addWidget(sagKutu);
        dis->addLayout(d);

        auto *alt = new QHBoxLayout;
        alt->setSpacing(10);
        auto *rozetler = new QWidget;
        auto *rd = new SarmaliDuzen(4, 4, false, rozetler);
        rd->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
        const auto [etiket, ton] = kafeKalemRozeti(k);
        auto *durum = new KfRozet({.metin = etiket, .ton = ton, .nokta = true});
        durum->setObjectName(QStringLiteral("kafe-kalem-durum-%1").arg(k.id));
        rd->addWidget(durum);
        if (k.ikram) {
            auto *ikram =
                new KfRozet({.metin = QStringLiteral("İkram"), .ton = kfTonMor, .simge = pos::kHediye});
            ikram->setObjectName(QStringLiteral("kafe-kalem-ikram-rozet-%1").arg(k.id));
            rd->addWidget(ikram);
        }
        alt->addWidget(rozetler, 1, Qt::AlignVCenter);
        // The buttons are clicked long after k is gone, since the caller passes an element of a
        // temporary list; their actions carry this copy.
        const KafeKalem kalem = k;
        std::function<void()> eksi, arti;
        // Needs both the permission and a given action. If either is missing, the function stays
        // empty and the stepper gets nothing to call on that side.
        if (izin.azalt && e.azalt)
            eksi = [f = e.azalt, kalem] {
                f(kalem);
            };
        if (izin.artir && e.artir)
            arti = [f = e.artir, kalem] {
                f(kalem);
            };
        auto *adet = new KfAdetSecici({.deger = k.adet,
                                       .eksi = std::move(eksi),
                                       .arti = std::move(arti),
                                       .silBirde = true,
                                       .eksiAnahtari = QStringLiteral("kafe-kalem-azalt-%1").arg(k.id),
                                       .artiAnahtari = QStringLiteral("kafe-kalem-artir-%1").arg(k.id)});
        adet->setObjectName(QStringLiteral("kafe-kalem-adet-%1").arg(k.id));
        alt->addWidget(adet, 0, Qt::AlignRight);
        dis->addLayout(alt);
        // The larger buttons appear on the selected line alone, which keeps the other rows low.
        // Each one then checks its own permission and action.
        if (secili && (izin.iptal || izin.ikram)) {
            auto *dugmeler = new QHBoxLayout;
            dugmeler->setSpacing(8);
            if (izin.ikram && e.ikram) {
                auto *b = new KfDugme({.etiket = QStringLiteral("İkram et"),
                                       .simge = pos::kHediye,
                                       .eylem = [f = e.ikram, kalem] { f(kalem); },
                                       .tur = KfDugmeTuru::ikincil,
                                       .tamGenislik = true});
                b->setObjectName(QStringLiteral("kafe-kalem-ikram-%1").arg(k.id));
                dugmeler->addWidget(b, 1);
            }
            if (izin.iptal && e.iptal) {
                // With more than one piece the label says that the whole line goes, in contrast to
                // the stepper's minus.
                auto *b = new KfDugme(
                    {.etiket = k.adet > 1 ? QStringLiteral("Tümünü iptal") : QStringLiteral("İptal et"),
                     .simge = pos::kYasak,
                     .eylem = [f = e.iptal, kalem] { f(kalem); },
                     .tur = KfDugmeTuru::tehlike,
                     .tamGenislik = true});
                b->setObjectName(QStringLiteral("kafe-kalem-iptal-%1").arg(k.id));
                dugmeler->addWidget(b, 1);
            }
            dis->addLayout(dugmeler);
        }
    }

protected:
    // An unselected row paints nothing and lets the panel show through. A selected one gets a tint
    // and a 3-wide stripe on its left edge.
    void paintEvent(QPaintEvent *) override {
        if (!secili_)
            return;
        QPainter p(this);
        p.fillRect(rect(), kfRenk(KfPalet::markaYumusak));
        p.fillRect(QRect(0, 0, 3, height()), kfRenk(KfPalet::marka));
    }
    // Acts on release inside the row, as a button does, so pressing and then moving off it before
    // letting go selects nothing.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && dokun_) {
            // The call rebuilds the panel this row belongs to. Running a copy keeps the function
            // alive however long the row itself lasts.
            const auto d = dokun_;
            d();
        }
    }

private:
    bool secili_;
    std::function<void()> dokun_;
};

// Shows the cells in two columns and the large figure under them.
QWidget *toplamlar(const KafeAdisyon &a) {
    auto *w = new Serit(KfPalet::yumusak, true);
    w->setObjectName(QStringLiteral("kafe-toplamlar"));
    auto *d = dpxDikeyDuzen(w, 6, {16, 10, 16, 10});
    auto *izgara = new QGridLayout;
    izgara->setHorizontalSpacing(16);
    izgara->setVerticalSpacing(4);
    const QList<KafeToplamHucresi> hucreler = kafeToplamHucreleri(a);
    for (int i = 0; i < hucreler.size(); ++i) {
        const KafeToplamHucresi &h = hucreler.at(i);
        auto *hucre = new QWidget;
        auto *hd = dpxYatayDuzen(hucre, 6);
        hd->addWidget(new KfYazi(h.etiket, dpxYazi(12, QFont::Medium), kfRenk(KfPalet::silik)), 1);
        // A cell without its own colour gets the muted one.
        auto *deger = new KfYazi(h.deger, dpxYazi(12, QFont::Bold), kfRenk(h.renk.value_or(KfPalet::soluk)));
        deger->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
        deger->setObjectName(QStringLiteral("kafe-toplam-") + QString::number(i));
        hd->addWidget(deger);
        // Fills row by row: cell 3 goes to row 1, column 1, and cell 4 to row 2, column 0.
        izgara->addWidget(hucre, i / 2, i % 2);
    }
    izgara->setColumnStretch(0, 1);
    izgara->setColumnStretch(1, 1);
    d->addLayout(izgara);
    const auto [etiket, tutar] = kafeBuyukToplam(a);
    auto *buyuk = new QHBoxLayout;
    buyuk->addWidget(new KfYazi(etiket, dpxYazi(13, QFont::Black), kfRenk(KfPalet::murekkep)));
    auto *para = new KfPara(tutar, dpxYazi(28, QFont::Black));
    para->setObjectName(QStringLiteral("kafe-adisyon-toplam"));
    buyuk->addWidget(para, 1, Qt::AlignRight);
    d->addLayout(buyuk);
    return w;
}

// A square box of the action bar: the icon over the bold label, the hint always its tooltip.
class EylemKutusu : public KfEylemliDugme {
public:
    // A disabled box loses its action here, so the rest of the class tests eylem_ alone and does
    // not look at k_.etkin again.
    EylemKutusu(const KafeEylemKutusu &k, Ikon simge, std::function<void()> eylem)
        : KfEylemliDugme(k.etkin ? std::move(eylem) : std::function<void()>()), k_(k), simge_(simge),
          gecis_(new KfRenkGecisi(this)) {
        setObjectName(k.anahtar);
        setFixedHeight(56);
        setMinimumWidth(52);
        setToolTip(k.ipucu);
        setAccessibleName(k.etiket);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Sets the first colours. This must follow the creation of gecis_, which durumuUygula
        // uses.
        durumuUygula();
    }

protected:
    // Chooses between three looks: without an action, under the pointer and at rest. The missing
    // action is tested first, so a disabled box does not react to the pointer. The colours are
    // ground, text and border, as in paintEvent.
    void durumuUygula() override {
        if (!eylem_)
            gecis_->git({kfRenk(KfPalet::yumusak), kfRenk(KfPalet::silik), kfRenk(KfPalet::cizgi)});
        else if (uzerinde())
            gecis_->git({kfRenk(k_.tehlike ? KfPalet::hataYumusak : KfPalet::uzerinde),
                         kfRenk(k_.tehlike ? KfPalet::tehlike : KfPalet::murekkep),
                         kfRenk(KfPalet::gucluCizgi)});
        else
            gecis_->git({kfRenk(KfPalet::beyaz), kfRenk(k_.tehlike ? KfPalet::tehlike : KfPalet::murekkep),
                         kfRenk(KfPalet::cizgi)});
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!eylem_)
            p.setOpacity(0.55);
        const KfRenkler &r = gecis_->simdi();
        p.setPen(QPen(r.kenar, 1));
        p.setBrush(r.zemin);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        ikonCiz(p, QRectF(0, 7, width(), 22), simge_, 15, r.on);
        QFont yazi = dpxYazi(12, QFont::Bold);
        // A label too wide for the box is drawn smaller in proportion, but not below 8 pixels. In
        // a box 52 wide, 44 are usable; a label of 60 gives 12 * 44 / 60 = 8.8, cut to 8.
        const qreal ister = QFontMetricsF(yazi).horizontalAdvance(k_.etiket);
        if (ister > width() - 8)
            yazi.setPixelSize(std::max(8, int(12 * (width() - 8) / ister)));
        p.setFont(yazi);
        p.setPen(r.on);
        p.drawText(QRectF(2, 30, width() - 4, 20), Qt::AlignCenter, k_.etiket);
    }

private:
    KafeEylemKutusu k_;
    Ikon simge_;
    KfRenkGecisi *gecis_;
};

// The green pay button: the register, "ÖDE" and the amount.
class OdeDugmesi : public KfEylemliDugme {
public:
    // tutar is the amount still to be paid, chosen by OdeSatiri; the button just displays it.
    OdeDugmesi(double tutar, std::function<void()> eylem) : KfEylemliDugme(std::move(eylem)), tutar_(tutar) {
        setObjectName(QStringLiteral("kafe-ode"));
        setFixedHeight(56);
        setAccessibleName(QStringLiteral("Öde"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(!eylem_ ? 0.45 : uzerinde() ? 0.9 : 1.0);
        // The shadow lies 2 pixels lower than the green area, which in turn ends 2 pixels above
        // the bottom, so it shows as a thin lower edge. Without an action it is left out and the
        // button looks flat. The icon and texts use height() - 2 to stay centred on the green
        // part.
        if (eylem_) {
            p.setPen(Qt::NoPen);
            p.setBrush(kfRenk(KfPalet::golge));
            p.drawRoundedRect(QRectF(rect()).adjusted(0, 2, 0, 0), 12, 12);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kfRenk(KfPalet::basari));
        p.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, -2), 12, 12);
        const QColor beyaz = kfRenk(KfPalet::beyaz);
        ikonCiz(p, QRectF(14, 0, 20, height() - 2), pos::kKasa, 16, beyaz);
        p.setFont(dpxYazi(15, QFont::Black));
        p.setPen(beyaz);
        p.drawText(QRectF(42, 0, 60, height() - 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ÖDE"));
        QFont para = dpxYazi(18, QFont::Black);
        const QString m = kfPara(tutar_);
        // 96 on the left for the icon and "ÖDE" plus 14 on the right leave this much for the
        // amount. At a width of 200 that is 90; an amount needing 120 is drawn at 18 * 90 / 120 =
        // 13.5, cut to 13. The floor is 9 pixels.
        const qreal yer = width() - 110;
        const qreal ister = QFontMetricsF(para).horizontalAdvance(m);
        if (ister > yer && yer > 0)
            para.setPixelSize(std::max(9, int(18 * yer / ister)));
        p.setFont(para);
        p.drawText(QRectF(96, 0, width() - 96 - 14, height() - 2), Qt::AlignRight | Qt::AlignVCenter, m);
    }

private:
    double tutar_;
};

// A quick-pay tile: the method's icon and label over its key.
class HizliOde : public KfEylemliDugme {
public:
    // tus is painted on the tile and named in the tooltip; it does not bind a shortcut here.
    HizliOde(QString etiket, QString tus, Ikon simge, std::function<void()> eylem, const QString &anahtar)
        : KfEylemliDugme(std::move(eylem)), etiket_(std::move(etiket)), tus_(std::move(tus)), simge_(simge) {
        setObjectName(anahtar);
        setFixedSize(70, 56);
        // Reads the members, because the parameters of the same texts have already been moved
        // from.
        setToolTip(etiket_ + QStringLiteral(" ile öde (") + tus_ + QLatin1Char(')'));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!eylem_)
            p.setOpacity(0.5);
        p.setPen(QPen(kfRenk(kfTonBasari.kenar), 1));
        p.setBrush(kfRenk(uzerinde() && eylem_ ? kfTonBasari.kenar : kfTonBasari.zemin));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        const QColor yesil = kfRenk(kfTonBasari.on);
        ikonCiz(p, QRectF(8, 5, 18, 22), simge_, 13, yesil);
        p.setFont(dpxYazi(12, QFont::Bold));
        p.setPen(yesil);
        p.drawText(QRectF(26, 5, width() - 30, 22), Qt::AlignLeft | Qt::AlignVCenter, etiket_);
        // The key's own measured size centres it under the label, so "F5" and a wider key name
        // both sit in the middle.
        const QSize t = KfTus::olcu(tus_);
        KfTus::ciz(p, QRectF((width() - t.width()) / 2.0, 31, t.width(), t.height()), tus_, false);
    }

private:
    QString etiket_;
    QString tus_;
    Ikon simge_;
};

// The pay row: the two quick tiles from 330 wide on, then the pay button.
class OdeSatiri : public QWidget {
public:
    // One ode action serves the two tiles and the large button, which differ just in the method
    // they pass.
    OdeSatiri(const KafeAdisyon &a, bool etkin, const KafeAdisyonEylemleri &e) {
        setObjectName(QStringLiteral("kafe-ode-satiri"));
        auto *d = dpxYatayDuzen(this, 6);
        const auto ode = e.ode;
        // Makes the action for one payment method, or an empty one while paying is not possible.
        // The large button passes nullopt, which leaves the method open.
        const auto yontemle = [etkin, ode](std::optional<KafeOdemeYontemi> y) -> std::function<void()> {
            if (!etkin || !ode)
                return {};
            return [ode, y] {
                ode(y);
            };
        };
        nakit_ = new HizliOde(QStringLiteral("Nakit"), QStringLiteral("F5"), pos::kBanknot,
                              yontemle(KafeOdemeYontemi::nakit), QStringLiteral("kafe-ode-nakit"));
        kart_ = new HizliOde(QStringLiteral("Kart"), QStringLiteral("F6"), pos::kKart,
                             yontemle(KafeOdemeYontemi::kart), QStringLiteral("kafe-ode-kart"));
        d->addWidget(nakit_);
        d->addWidget(kart_);
        d->addWidget(new OdeDugmesi(a.odenen > 0 ? a.kalan() : a.toplam, yontemle(std::nullopt)), 1);
        // An explicit minimum overrides the one from the layout. The tiles and gaps alone take 70
        // + 6 + 70 + 6 = 152, so without it the row could not shrink to the point where
        // resizeEvent hides them.
        setMinimumWidth(120);
    }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        // At 330 the tiles and gaps leave 330 - 152 = 178 for the pay button. Hidden tiles take no
        // room in the layout, so below that the button has the full width.
        const bool genis = width() >= 330;
        nakit_->setVisible(genis);
        kart_->setVisible(genis);
    }

private:
    HizliOde *nakit_;
    HizliOde *kart_;
};

// Builds the bar according to the role. With the right to take orders the first row holds the
// kitchen button and a small pre-bill box; without it the pre-bill gets a full-width button. The
// boxes follow, and the cashier mode adds the pay row.
QWidget *eylemCubugu(const KafeAdisyon &a, bool mesgul, bool garson, bool kasiyerKipi,
                     const std::optional<KafeKalem> &seciliKalem, const KafeAdisyonEylemleri &e) {
    auto *w = new Serit(KfPalet::beyaz, true);
    w->setObjectName(QStringLiteral("kafe-eylem-cubugu"));
    auto *d = dpxDikeyDuzen(w, 8, {12, 10, 12, 12});
    // Removes the action during a write. The wide pre-bill button uses it; the other controls
    // carry the busy state in their own etkin flag.
    const auto eylem = [mesgul](const std::function<void()> &f) -> std::function<void()> {
        return mesgul ? std::function<void()>() : f;
    };
    const QString onHesapIpucu = QStringLiteral("Ön hesap fişi yazdır (adisyon açık kalır)");
    if (garson) {
        auto *satir = new QHBoxLayout;
        satir->setSpacing(8);
        const KafeMutfakDugmesi m = kafeMutfakDugmesi(a, mesgul);
        auto *gonder = new KfDugme({.etiket = m.etiket,
                                    .simge = pos::kOcak,
                                    .eylem = m.etkin ? e.mutfagaGonder : std::function<void()>(),
                                    .tur = m.birincil ? KfDugmeTuru::birincil : KfDugmeTuru::ikincil,
                                    .yukseklik = 56,
                                    .tamGenislik = true,
                                    .ipucu = m.ipucu});
        gonder->setObjectName(QStringLiteral("kafe-mutfaga-gonder"));
        satir->addWidget(gonder, 1);
        auto *onHesap = new EylemKutusu(
            {QStringLiteral("kafe-on-hesap"), QStringLiteral("Ön Hesap"), onHesapIpucu, !mesgul},
            pos::kYazici, e.onHesap);
        onHesap->setFixedWidth(84);
        satir->addWidget(onHesap);
        d->addLayout(satir);
    } else {
        auto *onHesap = new KfDugme({.etiket = QStringLiteral("Ön Hesap"),
                                     .simge = pos::kYazici,
                                     .eylem = eylem(e.onHesap),
                                     .tur = KfDugmeTuru::ikincil,
                                     .yukseklik = 52,
                                     .tamGenislik = true,
                                     .ipucu = onHesapIpucu});
        // The same name as the small box in the other branch; just one of the two is ever built,
        // so it stays unique.
        onHesap->setObjectName(QStringLiteral("kafe-on-hesap"));
        d->addWidget(onHesap);
    }
    const QList<KafeEylemKutusu> kutular = kafeEylemKutulari(a, mesgul, garson, kasiyerKipi, seciliKalem);
    if (!kutular.isEmpty()) {
        auto *satir = new QHBoxLayout;
        satir->setSpacing(6);
        // Joins each box description with its icon and action. Whether it can be clicked is not
        // decided here: EylemKutusu drops the action when the description is disabled.
        for (const KafeEylemKutusu &k : kutular) {
            Ikon simge;
            std::function<void()> f;
            if (k.anahtar == u"kafe-ikram") {
                simge = pos::kHediye;
                // With a suitable line selected the box gives that line away at once; otherwise
                // ikramSec takes over. The line is copied because the action outlives the
                // parameter.
                if (seciliKalem && e.ikram)
                    f = [g = e.ikram, kalem = *seciliKalem] {
                        g(kalem);
                    };
                else
                    f = e.ikramSec;
            } else if (k.anahtar == u"kafe-indirim") {
                simge = pos::kYuzde;
                f = e.indirim;
            } else if (k.anahtar == u"kafe-tasi") {
                simge = pos::kTasi;
                f = e.tasi;
            } else if (k.anahtar == u"kafe-birlestir") {
                simge = pos::kBirlestir;
                f = e.birlestir;
            } else {
                // The remaining key is the cancellation of the ticket.
                simge = pos::kYasak;
                f = e.adisyonIptal;
            }
            satir->addWidget(new EylemKutusu(k, simge, f), 1);
        }
        d->addLayout(satir);
    }
    // Paying needs at least one item on the ticket and no running write; the row is still shown
    // when either fails, with its buttons disabled.
    if (kasiyerKipi)
        d->addWidget(new OdeSatiri(a, !mesgul && !a.bos(), e));
    return w;
}

// Lists the open tables as cards in the order given. salonlar adds the hall's name to each, which
// is useful when there are several halls.
QWidget *acikMasalar(const QList<KafeAcikMasa> &liste, bool salonlar,
                     std::function<void(const KafeMasa &)> sec) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("kafe-acik-masalar"));
    auto *d = dpxDikeyDuzen(w, 8, {12, 12, 12, 12});
    auto *ust = new QHBoxLayout;
    auto *baslik = new KfYazi(QStringLiteral("AÇIK MASALAR · ") + QString::number(liste.size()),
                              dpxYazi(12, QFont::Bold), kfRenk(KfPalet::soluk));
    baslik->harfAraligiAyarla(0.6);
    ust->addWidget(baslik, 1);
    ust->addWidget(new KfYazi(QStringLiteral("en uzun bekleyen üstte"), dpxYazi(11), kfRenk(KfPalet::silik)));
    d->addLayout(ust);
    for (const KafeAcikMasa &m : liste) {
        class Satir : public TonKutusu {
        public:
            Satir(std::function<void()> dokun)
                : TonKutusu(KfPalet::beyaz, KfPalet::cizgi), dokun_(std::move(dokun)) {
                setCursor(Qt::PointingHandCursor);
            }

        protected:
            void mouseReleaseEvent(QMouseEvent *olay) override {
                if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) &&
                    dokun_) {
                    // Choosing a table usually replaces this list, so the function runs from a
                    // copy that does not depend on the card.
                    const auto d = dokun_;
                    d();
                }
            }

        private:
            std::function<void()> dokun_;
        };
        // liste may be a temporary of the caller, so the card keeps its own copy of the table.
        const KafeMasa masa = m.masa;
        auto *satir = new Satir([sec, masa] {
            if (sec)
                sec(masa);
        });
        satir->setObjectName(QStringLiteral("kafe-acik-masa-%1").arg(m.masa.id));
        satir->setMinimumHeight(56);
        auto *sd = dpxYatayDuzen(satir, 10, {14, 8, 10, 8});
        auto *sol = new QVBoxLayout;
        sol->setSpacing(2);
        sol->addWidget(new KfYazi(m.masa.ad, dpxYazi(14, QFont::Bold), kfRenk(KfPalet::murekkep)));
        // Hall and waiter are joined only where present, so no separator is left hanging when one
        // is missing.
        QStringList alt;
        if (salonlar)
            alt << m.salon;
        if (!m.masa.adisyon->garson.isEmpty())
            alt << m.masa.adisyon->garson;
        auto *altYazi =
            new KfYazi(alt.join(QStringLiteral(" · ")), dpxYazi(11, QFont::Medium), kfRenk(KfPalet::silik));
        altYazi->setObjectName(QStringLiteral("kafe-acik-masa-alt-%1").arg(m.masa.id));
        sol->addWidget(altYazi);
        sd->addLayout(sol, 1);
        sd->addWidget(new KfRozet({.metin = kfSureMetni(std::chrono::minutes(m.dakika)),
                                   .ton = kafeDakikaTonu(m.dakika),
                                   .simge = pos::kSaat}));
        sd->addWidget(new KfPara(m.masa.adisyon->toplam, dpxYazi(14, QFont::Bold)));
        sd->addWidget(simgeEtiketi(pos::kIleri, 11, KfPalet::silik));
        d->addWidget(satir);
    }
    // Takes up the spare height, so a few cards stay together at the top.
    d->addStretch(1);
    return w;
}

// masa must have a reservation, since it is read without a test. An empty ac leaves the opening
// button out altogether; a running write or opening keeps it in place but takes its action, so the
// card does not jump.
QWidget *rezervasyonBilgisi(const KafeMasa &masa, bool mesgul, bool aciliyor, std::function<void()> ac) {
    const KafeMasaRezervasyonu &r = *masa.rezervasyon;
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("kafe-rez-bilgi"));
    auto *d = dpxDikeyDuzen(w, 12, {16, 16, 16, 16});
    auto *kart = new TonKutusu(kfTonMor.zemin, kfTonMor.kenar, 16);
    auto *kd = dpxDikeyDuzen(kart, 6, {16, 14, 16, 14});
    auto *ust = new QHBoxLayout;
    auto *baslik =
        new KfYazi(QStringLiteral("BUGÜNKÜ REZERVASYON"), dpxYazi(11, QFont::Bold), kfRenk(kfTonMor.on));
    baslik->harfAraligiAyarla(0.6);
    ust->addWidget(baslik, 1);
    auto *durum = new KfRozet(
        {.metin = r.durumEtiketi(), .ton = r.onaylandi() ? kfTonBasari : kfTonUyari, .nokta = true});
    durum->setObjectName(QStringLiteral("kafe-rez-bilgi-durum"));
    ust->addWidget(durum);
    kd->addLayout(ust);
    auto *saat = new KfYazi(r.saat.isEmpty() ? QString(kTire) : r.saat, dpxYazi(30, QFont::Black),
                            kfRenk(KfPalet::murekkep));
    saat->setObjectName(QStringLiteral("kafe-rez-bilgi-saat"));
    kd->addWidget(saat);
    // Adds one line of icon and text to the card. An empty key leaves the text without an object
    // name.
    const auto satir = [kd](Ikon simge, const QString &metin, const QString &anahtar) {
        auto *h = new QHBoxLayout;
        h->setSpacing(8);
        h->addWidget(simgeEtiketi(simge, 12, KfPalet::soluk));
        auto *y = new KfYazi(metin, dpxYazi(13, QFont::DemiBold), kfRenk(KfPalet::murekkep));
        if (!anahtar.isEmpty())
            y->setObjectName(anahtar);
        h->addWidget(y, 1);
        kd->addLayout(h);
    };
    if (!r.ad.isEmpty())
        satir(pos::kKisi, r.ad, QStringLiteral("kafe-rez-bilgi-ad"));
    if (r.kisi > 0)
        satir(pos::kKisiler, QString::number(r.kisi) + QStringLiteral(" kişi"), {});
    satir(pos::kCatal, masa.ad, {});
    d->addWidget(kart);
    if (ac) {
        auto *b = new KfDugme({.etiket = QStringLiteral("Masayı aç (müşteri geldi)"),
                               .simge = pos::kTamam,
                               .eylem = mesgul || aciliyor ? std::function<void()>() : ac,
                               .yukseklik = 52,
                               .mesgul = aciliyor,
                               .tamGenislik = true});
        b->setObjectName(QStringLiteral("kafe-rez-masa-ac"));
        d->addWidget(b);
    }
    d->addWidget(
        kfEtiket(QStringLiteral("Masa açılınca rezervasyon \"Geldi\" olur ve adisyon açılır. Rezervasyonu "
                                "düzenlemek, iptal etmek ya da \"Gelmedi\" işaretlemek için Rezervasyon "
                                "sekmesini kullanın."),
                 dpxYazi(12), KfPalet::silik));
    d->addStretch(1);
    return w;
}

QWidget *bos(Ikon simge, const QString &baslik, const QString &aciklama, const QString &anahtar) {
    auto *b = new KfBos({.simge = simge, .baslik = baslik, .aciklama = aciklama});
    b->setObjectName(anahtar);
    return b;
}

} // namespace

} // namespace kafe

// ---- KafeAdisyonPaneli ----

KafeAdisyonPaneli::KafeAdisyonPaneli(KafeAdisyonEylemleri eylemler,
                                     std::function<void(const KafeMasa &)> masaSec,
                                     std::function<QCoro::Task<>(KafeMasa)> rezMasaAc, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)), masaSec_(std::move(masaSec)),
      rezMasaAc_(std::move(rezMasaAc)) {
    // The panel stays empty until goster delivers a first view. The scroll area is the lasting
    // part; kur exchanges its content and adds the totals and buttons under it, outside the
    // scrolled area, so paying stays in reach on a long ticket.
    setObjectName(QStringLiteral("kafe-adisyon-paneli"));
    dizi_ = dpxDikeyDuzen(this, 0);
    // On a short window the whole column scrolls rather than squeezing the lines away.
    alan_ = dpxDikeyKaydirma();
    alan_->viewport()->setAutoFillBackground(false);
    dizi_->addWidget(alan_);
}

// Rebuilds directly, because the selection is not part of the signature goster compares and would
// go unnoticed there.
void KafeAdisyonPaneli::kalemSec(qint64 kalemId) {
    // The selected line tapped again lets go of it.
    seciliKalem_ = seciliKalem_ == kalemId ? std::nullopt : std::optional<qint64>(kalemId);
    kur();
}

// Gives the selected line if it can be made a treat now, otherwise none. The conditions match the
// ikram permission of kafeKalemIzinleri, so the box in the bar and the button on the line agree. A
// selected line that has since left the ticket also gives none.
std::optional<KafeKalem> KafeAdisyonPaneli::ikramKalemi() const {
    if (!g_ || !g_->kasiyerKipi() || g_->mesgul() || !seciliKalem_ || !g_->durum.adisyon)
        return std::nullopt;
    for (const KafeKalem &k : g_->durum.adisyon->gorunenKalemler())
        if (k.id == *seciliKalem_ && !k.ikram)
            return k;
    return std::nullopt;
}

// Defaulted, so a field added to Imza takes part in the comparison without a change here.
bool KafeAdisyonPaneli::Imza::operator==(const Imza &) const = default;

// Takes over a new view and redraws if something visible differs. It may be called as often as the
// data is polled.
void KafeAdisyonPaneli::goster(const KafePosGorunumu &g) {
    const std::optional<qint64> id =
        g.durum.adisyon ? std::optional<qint64>(g.durum.adisyon->id) : std::nullopt;
    // Another ticket, or none, drops the selection, as a line id belongs to one ticket. A reload
    // of the same ticket keeps it.
    if (id != hatirlanan_) {
        hatirlanan_ = id;
        seciliKalem_.reset();
    }
    // Stored before the comparison, even if nothing is redrawn: a later rebuild by a tap then
    // works with the latest time and data.
    g_ = g;
    // What the panel draws from; a poll that changed nothing of it leaves the panel (and where
    // its lines are scrolled to) alone.
    const KafePosDurumu &d = g.durum;
    // The plan counts just while no table is selected, when the list of open tables is drawn;
    // otherwise a change at another table would rebuild this ticket. Time enters in whole minutes,
    // the unit shown, so 12:00:05 and 12:00:55 are equal and 12:01:00 redraws.
    Imza imza{.adisyon = d.adisyon,
              .masa = d.plan.seciliMasa(),
              .plan = d.plan.seciliMasa() ? MasaPlani{} : d.plan,
              .dakika = g.simdi.toSecsSinceEpoch() / 60,
              .saatFarki = d.saatFarki,
              .mesgul = d.islemde,
              .yukleniyor = d.adisyonYukleniyor,
              .hata = d.islemHatasi,
              .yetki = g.yetki,
              .garson = g.garsonKipi};
    if (imza_ && *imza_ == imza)
        return;
    imza_ = std::move(imza);
    kur();
}

// Opens the reserved table. The flag refuses a second tap while the first is under way, and the
// rebuild after setting it shows the button as busy. masa is taken by value so that it survives
// the suspension.
QCoro::Task<> KafeAdisyonPaneli::rezAc(KafeMasa masa) {
    if (!rezMasaAc_ || rezAciliyor_)
        co_return;
    // The panel can be destroyed during the wait; this tells afterwards whether its members may
    // still be touched.
    QPointer<KafeAdisyonPaneli> ben(this);
    rezAciliyor_ = true;
    kur();
    // The local copy keeps the callable and its captures alive until the task ends, even if the
    // panel goes first.
    const std::function<QCoro::Task<>(KafeMasa)> ac = rezMasaAc_;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(ac(std::move(masa)));
    // The error arrives as a value, so the flag is cleared after a failure too and the button can
    // be tried again. It is thrown on afterwards for whoever started this.
    const auto [hata] = co_await std::move(gorev);
    if (ben) {
        rezAciliyor_ = false;
        kur();
    }
    if (hata)
        std::rethrow_exception(hata);
}

// Builds the column anew from the stored view. The new content is completed first, then the scroll
// positions are read, and only then is the old content taken out.
void KafeAdisyonPaneli::kur() {
    // A tap handler or rezAc may ask for a rebuild before the first view has arrived.
    if (!g_)
        return;
    const KafePosGorunumu &g = *g_;
    const KafePosDurumu &d = g.durum;
    const bool mesgul = g.mesgul();
    const bool siparis = g.yetki.garson && !mesgul;
    const std::optional<KafeMasa> masa = d.plan.seciliMasa();
    const std::optional<KafeAdisyon> &a = d.adisyon;
    // The table's ticket gives the minutes by the clock and the server offset, so they keep
    // running. If the plan has no ticket for the table, the value that came with the ticket itself
    // is used.
    qint64 dakika = 0;
    if (masa && masa->adisyon)
        dakika = masa->adisyon->dakika(g.simdi, d.saatFarki);
    else if (a)
        dakika = a->acilisDk;

    auto *icerik = new QWidget;
    auto *id = dpxDikeyDuzen(icerik, 0);
    QPointer<KafeAdisyonPaneli> ben(this);
    id->addWidget(kafe::baslik(masa, a, dakika, siparis, eylemler_.misafir));

    // Has no parent until it joins the column. Without a band it is deleted instead, since its
    // margins would leave an empty strip under the header.
    auto *bantlar = dpxDikeyDuzen(nullptr, 6, {12, 8, 12, 0});
    bool bantVar = false;
    if (a) {
        if (const std::optional<QString> b = kafeBasilmadiBandi(*a, g.simdi, d.saatFarki)) {
            bantlar->addWidget(
                kafe::bant(kfTonUyari, pos::kYazici, *b, {}, QStringLiteral("kafe-fis-basilmadi")));
            bantVar = true;
        }
    }
    if (!d.islemHatasi.isEmpty()) {
        bantlar->addWidget(kafe::bant(kfTonTehlike, pos::kUyari, d.islemHatasi, hatayiKapat,
                                      QStringLiteral("kafe-islem-hatasi")));
        bantVar = true;
    }
    if (bantVar)
        id->addLayout(bantlar);
    else
        delete bantlar;

    // Also kept for the end of this function, where it decides whether the list's scroll position
    // is remembered.
    govde_ = kafeAdisyonGovdesi(g);
    QWidget *govde = nullptr;
    if (govde_ == u"masa-secin") {
        govde = kafe::bos(
            pos::kEl, QStringLiteral("Masa seçin"),
            QStringLiteral("Soldan bir masaya dokunun; adisyonu burada açılır.\nF5 nakit · F6 kart · "
                           "Ctrl+F ürün ara"),
            QStringLiteral("kafe-adisyon-bos"));
    } else if (govde_ == u"acik-masalar") {
        auto *alan = dpxDikeyKaydirma();
        alan->viewport()->setAutoFillBackground(false);
        // The hall names are requested just when the plan has more than one hall.
        alan->setWidget(kafe::acikMasalar(kafeAcikMasalar(d.plan, g.simdi, d.saatFarki),
                                          d.plan.salonlar.size() > 1, masaSec_));
        govde = alan;
    } else if (govde_ == u"yukleniyor") {
        govde = new KfYukleniyor(QStringLiteral("Adisyon okunuyor…"));
    } else if (govde_ == u"kalemsiz") {
        govde = kafe::bos(pos::kCatal, QStringLiteral("Adisyonda kalem yok"),
                          QStringLiteral("Ortadan ürün ekleyin."), QStringLiteral("kafe-adisyon-kalemsiz"));
    } else if (govde_ == u"kalemler") {
        auto *liste = new QWidget;
        auto *ld = dpxDikeyDuzen(liste, 0, {0, 4, 0, 4});
        bool ilk = true;
        for (const KafeKalem &k : a->gorunenKalemler()) {
            // The rule goes before each line but the first, so none is left at the end of the
            // list.
            if (!ilk) {
                auto *cizgi = new QFrame;
                cizgi->setFixedHeight(1);
                cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(KfPalet::cizgi)));
                ld->addWidget(cizgi);
            }
            ilk = false;
            const qint64 kalemId = k.id;
            // Comparing the optional with an id is false while nothing is selected. The tap is
            // bound through the guarded pointer, so it does nothing once the panel is gone.
            ld->addWidget(new kafe::KalemSatiri(
                k, seciliKalem_ == k.id, kafeKalemIzinleri(k, g.yetki.garson, g.kasiyerKipi(), mesgul),
                eylemler_, kfBagli(ben, &KafeAdisyonPaneli::kalemSec, kalemId)));
        }
        ld->addStretch(1);
        QScrollArea *alan = kafe::kaydirilan(liste);
        // The list scrolls inside a column that scrolls as well. Without a minimum it could be
        // squeezed to almost nothing on a short window; with it the outer column starts to scroll.
        alan->setMinimumHeight(96);
        govde = alan;
    } else if (govde_ == u"rezervasyon") {
        std::function<void()> ac;
        // Without the right to take orders ac stays empty, and the card then shows the reservation
        // with no button.
        if (rezMasaAc_ && g.yetki.garson) {
            const KafeMasa m = *masa;
            ac = kfBagli(ben, &KafeAdisyonPaneli::rezAc, m);
        }
        // This body is chosen just for a selected table that has a reservation, so both can be
        // read here.
        govde = kafe::rezervasyonBilgisi(*masa, mesgul, rezAciliyor_, ac);
    } else {
        // The empty table, the one body left. A table is selected here too, so masa may be read.
        QString aciklama = QStringLiteral("İlk ürünü eklediğinizde adisyon açılır.");
        if (!masa->rezervasyonMetni.isEmpty())
            aciklama += QStringLiteral("\nRezervasyon: ") + masa->rezervasyonMetni;
        govde = kafe::bos(pos::kCatal, QStringLiteral("Boş masa"), aciklama,
                          QStringLiteral("kafe-adisyon-bos-masa"));
    }
    // The body takes the height that the header and the bands leave.
    id->addWidget(govde, 1);

    QWidget *alt = nullptr;
    // Without a ticket alt stays null, and the exchange below then merely removes the old bar.
    if (a) {
        alt = new QWidget;
        alt->setObjectName(QStringLiteral("kafe-adisyon-alti"));
        auto *ad = dpxDikeyDuzen(alt, 0);
        ad->addWidget(kafe::toplamlar(*a));
        ad->addWidget(
            kafe::eylemCubugu(*a, mesgul, g.yetki.garson, g.kasiyerKipi(), ikramKalemi(), eylemler_));
    }
    // The old content goes after this turn: the rebuild is often asked for by one of its buttons.
    // The column and the lines stay scrolled where the user left them.
    const int dis = alan_->verticalScrollBar()->value();
    // The previous body may have been another kind, or its area may be gone already; the new list
    // then starts at the top.
    const int ic = satirAlani_ ? satirAlani_->verticalScrollBar()->value() : 0;
    // takeWidget gives the content back to the panel. Left inside, it would be deleted on the spot
    // by setWidget, together with the button whose click may be running.
    if (QWidget *eski = alan_->takeWidget()) {
        eski->hide();
        eski->deleteLater();
    }
    // The new bar goes in before the old one hides: toasts standing above it stay above the new.
    QWidget *eskiAlt = std::exchange(alt_, alt);
    if (alt_) {
        // Toasts stand above the totals and "ÖDE" rather than over them.
        dpxEylemCubuguIsaretle(alt_);
        dizi_->addWidget(alt_);
    }
    // The old bar is hidden at once so that two bars are not seen together, and deleted after the
    // current click has finished.
    if (eskiAlt) {
        eskiAlt->hide();
        eskiAlt->deleteLater();
    }
    icerik_ = icerik;
    // Just the list of lines is remembered; for the other bodies this is null and their position
    // is not carried over.
    satirAlani_ = govde_ == u"kalemler" ? qobject_cast<QScrollArea *>(govde) : nullptr;
    alan_->setWidget(icerik_);
    icerik_->setAutoFillBackground(false);
    QPointer<QScrollArea> disAlan(alan_);
    QPointer<QScrollArea> icAlan(satirAlani_.data());
    // The scroll bars get their range when the new content is laid out, and a value set now could
    // be cut to the old range. Waiting for the event loop gives the layout its turn. The pointers
    // are guarded because another rebuild may replace the list before this runs.
    QTimer::singleShot(0, this, [disAlan, icAlan, dis, ic] {
        if (disAlan)
            disAlan->verticalScrollBar()->setValue(dis);
        if (icAlan)
            icAlan->verticalScrollBar()->setValue(ic);
    });
}

} // namespace tarvix
