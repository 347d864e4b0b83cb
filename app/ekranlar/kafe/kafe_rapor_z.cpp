/*
 * Builds the widgets that show stored Z closings and the receipt that prints one again. The list
 * and detail panels lay themselves out wholly in their constructors from the settings they are
 * given, choosing between error, loading, empty and filled views. A KafeZOzeti feeds the list rows
 * and the compact rows of the day report, while a KafeZDetay feeds the cards of the detail view.
 * The small tables share one row builder, so header, body and total columns line up by the same
 * stretch factors. Finance status codes turn into labels and tones in one group of functions that
 * the badges use. Reprinting runs from kafeRaporZYazdir through kafeRaporZFisi to
 * kafeRaporZSonucu.
 */
#include "app/ekranlar/kafe/kafe_rapor_z.h"

#include "app/ekranlar/kafe/kafe_fis_bas.h"
#include "app/ekranlar/kafe/kafe_rapor_grafik.h"
#include "app/ekranlar/kafe/kafe_rapor_parcalari.h"
#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/kafe/kafe_z_parcalari.h"
#include "app/ekranlar/kafe/kafe_z_penceresi.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_daha_yukle.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

const Ikon kKasaSimgesi{0xF788};
const Ikon kFisSimgesi{0xF543};

// The basic text cell. Its horizontal policy is Ignored, so the text's own width does not count
// and the stretch factors alone share out the row; with a normal policy a long name would widen
// its column and break the alignment between rows.
KfYazi *hucre(const QString &metin, QFont::Weight agirlik = QFont::DemiBold, QRgb renk = KfPalet::murekkep,
              qreal piksel = 13) {
    auto *y = new KfYazi(metin, dpxYazi(piksel, agirlik), kfRenk(renk));
    y->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return y;
}

// An amount cell; without a colour it takes the normal ink. Alignment is not set here, because
// satir aligns its cells by their position.
QWidget *tutarHucresi(double x, bool kalin = false, std::optional<QRgb> renk = std::nullopt) {
    return hucre(kfPara(x), kalin ? QFont::ExtraBold : QFont::DemiBold, renk.value_or(KfPalet::murekkep));
}

// Fills the widget's whole rectangle, layout margins included, and hands the same widget back so
// that the call can wrap a new one in place. An outer gap around the colour therefore needs a
// wrapper widget.
QWidget *zeminli(QWidget *w, QRgb renk) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kfRenk(renk));
    w->setPalette(pal);
    return w;
}

// Lays the cells out in one table row, which takes ownership of them, so a cell widget can stand
// in one row only. A column without a stretch factor gets 1.
QWidget *satir(const QList<QWidget *> &hucreler, const QList<int> &esneklikler, bool ust = false) {
    auto *w = new QWidget;
    w->setMinimumHeight(40);
    auto *d = dpxYatayDuzen(w, 8, {16, ust ? 1 : 0, 16, 0});
    for (int i = 0; i < hucreler.size(); ++i) {
        // Only text cells are aligned here: the first to the left, the others to the right. A
        // composite cell, such as a badge in a holder, has to align its own content.
        if (auto *y = qobject_cast<KfYazi *>(hucreler[i]))
            y->hizaAyarla((i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        d->addWidget(hucreler[i], esneklikler.value(i, 1));
    }
    return w;
}

// A closing without a number is titled by its id: id 12 gives "Z #12".
QString zBasligi(const KafeZOzeti &z) {
    return z.zNo.isEmpty() ? QStringLiteral("Z #") + QString::number(z.id) : z.zNo;
}

QWidget *kartGovdesi(QWidget *icerik, const QString &baslik, Ikon simge, QList<QWidget *> sondakiler = {},
                     QMargins dolgu = {0, 0, 0, 0}) {
    return kafeRaporKart(icerik, kafeRaporBasligi(baslik, {}, simge, std::move(sondakiler)), dolgu);
}

QWidget *griMetin(const QString &metin) {
    auto *y = hucre(metin, QFont::Normal, KfPalet::silik);
    y->setContentsMargins(16, 14, 16, 14);
    return y;
}

// The badge shows the short or the full label, but the tooltip is the full one in both cases, so
// the narrow columns lose no information.
QWidget *finansRozeti(const QString &durum, bool kisa, bool nokta) {
    auto *r = new KfRozet({.metin = kisa ? kafeFinansKisa(durum) : kafeFinansDurumu(durum).first,
                           .ton = kafeFinansTonu(durum),
                           .nokta = nokta});
    r->setToolTip(kafeFinansDurumu(durum).first);
    return r;
}

// A list row: title, time, tickets and closer, the finance badge; the net and the difference.
class ZSatiri : public KfDokunmaYuzeyi {
public:
    // The row copies what it shows into its child texts and keeps only the selection flag, so z
    // need not outlive the constructor.
    ZSatiri(const KafeZOzeti &z, bool secili, std::function<void()> dokun)
        : KfDokunmaYuzeyi(std::move(dokun)), secili_(secili) {
        setObjectName(QStringLiteral("kafe-rapor-z-") + QString::number(z.id));
        setMinimumHeight(76);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves; the hover fill in paintEvent
        // depends on it.
        setAttribute(Qt::WA_Hover);
        // The left margin is 3 px wider than the right one, which is the width of the bar painted
        // on a selected row.
        auto *d = dpxYatayDuzen(this, 12, {19, 10, 16, 10});
        auto *sol = new QVBoxLayout;
        sol->setSpacing(4);
        sol->addWidget(hucre(zBasligi(z), QFont::Bold, secili ? KfPalet::markaKoyu : KfPalet::murekkep, 14));
        // The closing time is there in every row, the other parts only when they say something: 12
        // tickets closed by "Ali" give the time, "12 adisyon" and "Ali" joined by dots, while 0
        // tickets and no closer leave the time alone.
        QStringList parcalar{ksTarihSaat(z.kapanis)};
        if (z.adisyonAdedi >= 1)
            parcalar << QString::number(z.adisyonAdedi) + QStringLiteral(" adisyon");
        if (!z.kapatan.isEmpty())
            parcalar << z.kapatan;
        sol->addWidget(hucre(parcalar.join(QStringLiteral(" · ")), QFont::Normal, KfPalet::silik, 12));
        auto *rozet = new QHBoxLayout;
        rozet->addWidget(finansRozeti(z.finansDurum, false, true));
        rozet->addStretch(1);
        sol->addLayout(rozet);
        d->addLayout(sol, 1);
        auto *sag = new QVBoxLayout;
        sag->setSpacing(6);
        // The summary has no net of its own, so it is worked out here: gross 1000 with returns of
        // 50 shows 950.
        auto *net = hucre(kfPara(z.brutSatis - z.iadeToplam), QFont::Bold, KfPalet::murekkep, 14);
        net->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
        // The amounts keep their room; the left column's texts give way.
        net->setMinimumWidth(net->sizeHint().width());
        sag->addWidget(net);
        sag->addWidget(kafeFarkRozeti(z.fark), 0, Qt::AlignRight);
        d->addLayout(sag);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // Selection wins over hover, so a selected row does not change colour under the pointer. A
        // row that is neither paints nothing and lets the card show through.
        if (secili_) {
            p.fillRect(rect(), kfRenk(KfPalet::markaYumusak));
            p.fillRect(QRect(0, 0, 3, height()), kfRenk(KfPalet::marka));
        } else if (uzerinde()) {
            p.fillRect(rect(), kfRenk(KfPalet::uzerinde));
        }
    }

private:
    bool secili_;
};

// Four boxes in a row, two rows of two on a narrow panel.
QWidget *kutuSirasi(const KafeZDetay &d) {
    const KafeZOzeti &z = d.ozet;
    // The net comes from the detail record, the returns and ticket counts from its summary. The
    // note under the figure says that there were no returns when their total is not above zero.
    auto *net = new KfKpi(QStringLiteral("Net satış"), kfPara(d.netSatis),
                          z.iadeToplam > 0 ? QStringLiteral("İade ") + kfPara(z.iadeToplam)
                                           : QStringLiteral("İade yok"),
                          Ikon{0xF3D1}, kfTonBasari);
    auto *adisyon = new KfKpi(
        QStringLiteral("Adisyon"), QString::number(z.adisyonAdedi),
        z.iadeAdedi >= 1 ? std::optional<QString>(QString::number(z.iadeAdedi) + QStringLiteral(" iade"))
                         : std::nullopt,
        kFisSimgesi, kfTonMarka);
    auto *indirim =
        new KfKpi(QStringLiteral("İndirim"), kfPara(d.indirim), std::nullopt, Ikon{0x25}, kfTonUyari);
    auto *kdv = new KfKpi(QStringLiteral("KDV"), kfPara(d.kdv),
                          d.araToplam > 0
                              ? std::optional<QString>(QStringLiteral("Ara toplam ") + kfPara(d.araToplam))
                              : std::nullopt,
                          Ikon{0xF1EC}, kfTonBilgi);
    // The boxes are paired first and the pairs are then placed in the outer row. When that row
    // folds, net sales stay beside the tickets and the discount beside the VAT.
    return kafeEsnekSira({{kafeEsnekSira({{net, 1}, {adisyon, 1}}, 0, 12), 1},
                          {kafeEsnekSira({{indirim, 1}, {kdv, 1}}, 0, 12), 1}},
                         700, 12);
}

// The cash reconciliation card: gross and returns, a thin rule, expected and counted cash, then a
// coloured box with the difference. The difference is taken from the record as it stands, not
// computed again from the two cash lines.
QWidget *mutabakat(const KafeZOzeti &z) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8, {16, 12, 16, 16});
    // Adds one label and amount line to d. Both halves have stretch 1, so the amounts end at the
    // same right edge.
    const auto cift = [&](const QString &e, double v) {
        auto *s = new QHBoxLayout;
        s->addWidget(hucre(e, QFont::Normal, KfPalet::silik), 1);
        auto *t = hucre(kfPara(v), QFont::Bold);
        t->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
        s->addWidget(t, 1);
        d->addLayout(s);
    };
    cift(QStringLiteral("Brüt satış"), z.brutSatis);
    // Returns are held as a positive total and negated for display, so 50 is shown as minus 50
    // under the gross.
    cift(QStringLiteral("İade"), -z.iadeToplam);
    d->addWidget(zeminli(new QWidget, KfPalet::cizgi));
    // Reaches the rule through the layout's last item, so nothing may be added between the two
    // lines or the wrong widget becomes 1 px high.
    d->itemAt(d->count() - 1)->widget()->setFixedHeight(1);
    cift(QStringLiteral("Beklenen nakit"), z.beklenenNakit);
    cift(QStringLiteral("Sayılan nakit"), z.sayilanNakit);
    const double f = z.fark;
    // Amounts are doubles, so anything under half a hundredth counts as no difference: 0.004 is a
    // match, 12.50 a surplus with the warning tone, and -3 a shortage with the danger tone. The
    // sentence below repeats the same limits and must change together with them.
    const KfTon ton = std::abs(f) < 0.005 ? kfTonBasari : f > 0 ? kfTonUyari : kfTonTehlike;
    const QString cumle = std::abs(f) < 0.005 ? QStringLiteral("Sayılan nakit beklenenle aynı.")
                          : f > 0             ? QStringLiteral("Kasada beklenenden fazla nakit var.")
                                              : QStringLiteral("Kasada beklenenden az nakit var.");
    auto *kutu = zeminli(new QWidget, ton.zemin);
    kutu->setObjectName(QStringLiteral("kafe-rapor-z-fark"));
    auto *k = dpxDikeyDuzen(kutu, 4, {14, 12, 14, 12});
    k->addWidget(hucre(QStringLiteral("SAYIM FARKI"), QFont::Bold, ton.on, 11));
    // The plus sign starts at the same 0.005 as the surplus tone, so a difference shown as a
    // match, such as 0.004, carries no sign of its own.
    auto *tutar = hucre((f >= 0.005 ? QStringLiteral("+") : QString()) + kfPara(f), QFont::Black, ton.on, 26);
    tutar->setObjectName(QStringLiteral("kafe-rapor-z-fark-tutar"));
    k->addWidget(tutar);
    auto *c = hucre(cumle, QFont::Normal, ton.on, 12);
    c->setObjectName(QStringLiteral("kafe-rapor-z-fark-cumle"));
    k->addWidget(c);
    d->addWidget(kutu);
    // Takes up the spare height when the card beside this one is taller, so the lines stay
    // together at the top.
    d->addStretch(1);
    QWidget *kart = kartGovdesi(w, QStringLiteral("Nakit mutabakatı"), Ikon{0xF24E});
    kart->setObjectName(QStringLiteral("kafe-rapor-z-mutabakat"));
    return kart;
}

QWidget *odemeTablosu(const QList<KafeZOdeme> &odemeler) {
    QList<QList<QWidget *>> satirlar;
    double satis = 0, iade = 0, net = 0;
    for (const KafeZOdeme &o : odemeler) {
        // Payment types without any movement are left out. All three figures must be zero: a type
        // with 100 sold and 100 returned has net 0 but still gets its row.
        if (o.satis == 0 && o.iade == 0 && o.net == 0)
            continue;
        satis += o.satis;
        iade += o.iade;
        net += o.net;
        // The first cell is a plain holder for the colour square and the name. Its name text is
        // not a direct cell of the row, so satir does not align it.
        auto *ad = new QWidget;
        auto *a = dpxYatayDuzen(ad, 8);
        auto *kare = zeminli(new QWidget, kafeOdemeRengi(o.tip));
        kare->setFixedSize(10, 10);
        a->addWidget(kare);
        a->addWidget(hucre(o.etiket), 1);
        satirlar << QList<QWidget *>{
            ad, tutarHucresi(o.satis),
            tutarHucresi(o.iade, false, o.iade > 0 ? KfPalet::tehlike : KfPalet::silik),
            tutarHucresi(o.net, true)};
    }
    // The empty text also appears when the list had entries but all of them were skipped as zero.
    // The totals are the sums of the rows shown, which equal those of the full list because the
    // skipped rows add nothing.
    QWidget *govde = satirlar.isEmpty()
                         ? griMetin(QStringLiteral("Ödeme hareketi yok"))
                         : kafeMiniTablo({QStringLiteral("Yöntem"), QStringLiteral("Satış"),
                                          QStringLiteral("İade"), QStringLiteral("Net")},
                                         {4, 3, 3, 3}, satirlar,
                                         QList<QWidget *>{hucre(QStringLiteral("Toplam"), QFont::ExtraBold),
                                                          tutarHucresi(satis, true), tutarHucresi(iade, true),
                                                          tutarHucresi(net, true)});
    return kartGovdesi(govde, QStringLiteral("Ödeme kırılımı"), Ikon{0xF555});
}

// Unlike the payment table, this one keeps users whose figures are all zero and has no total row.
QWidget *kullanicilar(const QList<KafeZKullanici> &liste) {
    QList<QList<QWidget *>> satirlar;
    for (const KafeZKullanici &k : liste)
        satirlar << QList<QWidget *>{
            hucre(k.ad), tutarHucresi(k.tahsilat),
            tutarHucresi(k.iade, false, k.iade > 0 ? KfPalet::tehlike : KfPalet::silik),
            tutarHucresi(k.net, true)};
    QWidget *govde = satirlar.isEmpty()
                         ? griMetin(QStringLiteral("Kullanıcı kaydı yok"))
                         : kafeMiniTablo({QStringLiteral("Kullanıcı"), QStringLiteral("Tahsilat"),
                                          QStringLiteral("İade"), QStringLiteral("Net")},
                                         {4, 3, 3, 3}, satirlar);
    return kartGovdesi(govde, QStringLiteral("Tahsilat yapanlar"), Ikon{0xF0C0});
}

// The finance transfer card. The header badge shows the state of the closing as a whole, while
// each row's badge shows the state of its own record, so the two may differ.
QWidget *finans(const KafeZDetay &d) {
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, 0);
    if (d.finansKayitlari.isEmpty()) {
        l->addWidget(griMetin(QStringLiteral("Bu kapanış için Kasa & Banka kaydı yok.")));
    } else {
        QList<QList<QWidget *>> satirlar;
        for (const KafeFinansKaydi &k : d.finansKayitlari) {
            KfYazi *kalem = hucre(k.kalemEtiketi());
            // The record's message has no column of its own and is reachable only through this
            // tooltip.
            kalem->setToolTip(k.mesaj);
            // The direction is a separate code beside the amount: 250 with "cikis" is shown as
            // minus 250 in the danger colour, and any other direction keeps the amount's sign and
            // the normal ink.
            const bool cikis = k.yon == QLatin1String("cikis");
            // The badge needs a holder with a leading stretch to sit at the right edge, since
            // satir aligns text cells only.
            auto *rozetYeri = new QWidget;
            auto *r = dpxYatayDuzen(rozetYeri);
            r->addStretch(1);
            r->addWidget(finansRozeti(k.durum, true, false));
            satirlar << QList<QWidget *>{
                kalem,
                tutarHucresi(cikis ? -k.tutar : k.tutar, false,
                             cikis ? std::optional<QRgb>(KfPalet::tehlike) : std::nullopt),
                rozetYeri};
        }
        l->addWidget(
            kafeMiniTablo({QStringLiteral("Kalem"), QStringLiteral("Tutar"), QStringLiteral("Durum")},
                          {5, 3, 4}, satirlar));
    }
    // The note box is built outside the branch above, so it also appears under the text for a
    // closing without records. It needs a note or at least one ticket left open, and shows both
    // when both are there.
    if (!d.not_.isEmpty() || d.acikAdisyon > 0) {
        auto *kutu = zeminli(new QWidget, KfPalet::yumusak);
        kutu->setObjectName(QStringLiteral("kafe-rapor-z-not"));
        auto *k = dpxDikeyDuzen(kutu, 4, {14, 12, 14, 12});
        if (d.acikAdisyon > 0)
            k->addWidget(kfEtiket(QStringLiteral("Kapanış anında ") + QString::number(d.acikAdisyon) +
                                      QStringLiteral(" açık adisyon vardı (sonraki Z dönemine kaldı)."),
                                  dpxYazi(13), kfTonUyari.on));
        if (!d.not_.isEmpty())
            k->addWidget(kfEtiket(QStringLiteral("Not: ") + d.not_, dpxYazi(13), KfPalet::soluk));
        // Gives the box its distance from the card's edges; margins on the box itself would be
        // filled with its colour.
        auto *dis = new QWidget;
        auto *dd = dpxDikeyDuzen(dis, -1, {16, 12, 16, 16});
        dd->addWidget(kutu);
        l->addWidget(dis);
    }
    QWidget *kart = kartGovdesi(w, QStringLiteral("Kasa & Banka aktarımı"), Ikon{0xF19C},
                                {finansRozeti(d.finansDurum, false, true)});
    kart->setObjectName(QStringLiteral("kafe-rapor-z-finans"));
    return kart;
}

// The head card of the detail: title and finance badge, the line of facts below them, and the
// reprint button at the right.
QWidget *zBaslik(const KafeZDetay &d, std::function<void()> yazdir) {
    auto *w = new QWidget;
    auto *l = dpxYatayDuzen(w, 14);
    l->addWidget(kafeIkonKutusu(kKasaSimgesi, kfTonMarka, 52), 0, Qt::AlignTop);
    auto *orta = new QVBoxLayout;
    orta->setSpacing(6);
    auto *ustSira = new QHBoxLayout;
    ustSira->setSpacing(10);
    auto *baslik = hucre(zBasligi(d.ozet), QFont::Black, KfPalet::murekkep, 20);
    baslik->setObjectName(QStringLiteral("kafe-rapor-z-baslik"));
    // Undoes the Ignored policy that hucre sets. With it the stretch at the end of the line would
    // take the title's width; Fixed holds the title at its text's width with the badge right
    // beside it.
    baslik->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    ustSira->addWidget(baslik);
    ustSira->addWidget(finansRozeti(d.finansDurum, false, true));
    ustSira->addStretch(1);
    orta->addLayout(ustSira);
    QStringList ciftler;
    // Collects one label and value pair as rich text. Till and closer are added only when known,
    // the period in every case.
    const auto cift = [&](const QString &e, const QString &v) {
        // The value is escaped before its spaces become non-breaking; in the other order the
        // escape would spoil the inserted entities. All three arguments go into one arg call,
        // which fills them in a single pass, so a "%1" inside a value stays as text.
        ciftler << QStringLiteral("<span style='color:%1'>%2</span>&nbsp;&nbsp;<b>%3</b>")
                       .arg(kfRenk(KfPalet::silik).name(), e.toHtmlEscaped(),
                            v.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
    };
    if (!d.kasa.isEmpty())
        cift(QStringLiteral("Kasa"), d.kasa);
    if (!d.kapatan.isEmpty())
        cift(QStringLiteral("Kapatan"), d.kapatan);
    cift(QStringLiteral("Dönem"),
         ksTarihSaat(d.donemBaslangic) + QStringLiteral(" → ") + ksTarihSaat(d.donemBitis));
    QLabel *bilgi = kfEtiket(QString(), dpxYazi(13), KfPalet::murekkep);
    bilgi->setTextFormat(Qt::RichText);
    bilgi->setText(ciftler.join(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;")));
    bilgi->setObjectName(QStringLiteral("kafe-rapor-z-bilgi"));
    orta->addWidget(bilgi);
    l->addLayout(orta, 1);
    // Decides the action and the tooltip together: a closing without a stored payload gets an
    // empty function, and its tooltip says why it cannot be printed.
    const bool yuk = d.yazdirilabilir();
    auto *dugme =
        new KfDugme({.etiket = QStringLiteral("Yeniden yazdır"),
                     .simge = Ikon{0xF02F},
                     .eylem = yuk ? std::move(yazdir) : std::function<void()>(),
                     .tur = KfDugmeTuru::ikincil,
                     .ipucu = yuk ? QStringLiteral("Z fişini bu PC'nin fiş yazıcısından yeniden basar")
                                  : QStringLiteral("Bu kapanışın yazdırma yükü yok")});
    dugme->setObjectName(QStringLiteral("kafe-rapor-z-yazdir"));
    l->addWidget(dugme, 0, Qt::AlignTop);
    return kafeRaporKart(w, nullptr, {16, 16, 16, 16});
}

} // namespace

// Maps a status code to its full label and a tone key. An empty or unknown code falls through to
// "Aktarılmadı" with the neutral key, so a new code shows up as not transferred until it is added
// here.
std::pair<QString, QString> kafeFinansDurumu(const QString &durum) {
    if (durum == QLatin1String("islendi"))
        return {QStringLiteral("Kasa & Banka'ya işlendi"), QStringLiteral("basari")};
    if (durum == QLatin1String("kismi"))
        return {QStringLiteral("Kısmen işlendi"), QStringLiteral("uyari")};
    if (durum == QLatin1String("eslesme_yok"))
        return {QStringLiteral("Hesap eşlemesi yok"), QStringLiteral("uyari")};
    if (durum == QLatin1String("hata"))
        return {QStringLiteral("Aktarım hatası"), QStringLiteral("tehlike")};
    return {QStringLiteral("Aktarılmadı"), QStringLiteral("notr")};
}

// The short labels for narrow columns. They cover the same codes as kafeFinansDurumu, and a code
// added there has to be added here too, or the badge would say "Aktarılmadı" while its tooltip
// says something else.
QString kafeFinansKisa(const QString &durum) {
    if (durum == QLatin1String("islendi"))
        return QStringLiteral("İşlendi");
    if (durum == QLatin1String("kismi"))
        return QStringLiteral("Kısmen");
    if (durum == QLatin1String("eslesme_yok"))
        return QStringLiteral("Eşleme yok");
    if (durum == QLatin1String("hata"))
        return QStringLiteral("Hata");
    return QStringLiteral("Aktarılmadı");
}

// Goes by the tone key and not by the status code, so a new status that uses an existing key needs
// no change here.
KfTon kafeFinansTonu(const QString &durum) {
    const QString anahtar = kafeFinansDurumu(durum).second;
    if (anahtar == QLatin1String("basari"))
        return kfTonBasari;
    if (anahtar == QLatin1String("uyari"))
        return kfTonUyari;
    if (anahtar == QLatin1String("tehlike"))
        return kfTonTehlike;
    return kfTonNotr;
}

// Text that cannot be read as a date is returned unchanged, so the row still shows what was
// stored; a readable time of five past nine gives "09:05".
QString kafeSaatDakika(const QString &metin) {
    const std::optional<QDateTime> z = ksTarihOku(metin);
    if (!z)
        return metin;
    return z->toString(QStringLiteral("HH:mm"));
}

// Header, body rows and the optional total all go through satir with the same factors, which keeps
// the columns aligned without a grid. The cell widgets passed in become children of the table.
QWidget *kafeMiniTablo(const QStringList &basliklar, const QList<int> &esneklikler,
                       const QList<QList<QWidget *>> &satirlar, std::optional<QList<QWidget *>> toplam) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 0);
    QList<QWidget *> baslikHucreleri;
    for (const QString &b : basliklar)
        baslikHucreleri << hucre(kafeDuzBuyukHarf(b), QFont::Bold, KfPalet::silik, 11);
    QWidget *ust = satir(baslikHucreleri, esneklikler);
    // Must follow the call to satir, which has just set 40; the header row is lower than the body
    // rows.
    ust->setMinimumHeight(34);
    d->addWidget(zeminli(ust, KfPalet::yumusak));
    for (int i = 0; i < satirlar.size(); ++i) {
        if (i > 0)
            d->addWidget(kafeAyrac());
        d->addWidget(satir(satirlar[i], esneklikler));
    }
    if (toplam) {
        auto *cizgi = zeminli(new QWidget, KfPalet::gucluCizgi);
        cizgi->setFixedHeight(1);
        d->addWidget(cizgi);
        d->addWidget(satir(*toplam, esneklikler));
    }
    return w;
}

QString kafeKdvOrani(double oran) {
    // Rates are doubles, so one within 1e-9 of a whole number counts as whole: 20 is written
    // without decimals as "%20", while 18.5 gets two.
    const bool tam = std::abs(oran - std::round(oran)) < 1e-9;
    return QStringLiteral("%") + ksSayi(oran, tam ? 0 : 2);
}

// An empty list returns the grey text, which does not carry the object name that the table gets at
// the end.
QWidget *kafeKdvTablosu(const QList<KafeKdvSatiri> &liste) {
    if (liste.isEmpty())
        return griMetin(QStringLiteral("KDV kaydı yok"));
    QList<QList<QWidget *>> satirlar;
    double matrah = 0, kdv = 0, toplam = 0;
    for (const KafeKdvSatiri &k : liste) {
        matrah += k.matrah;
        kdv += k.kdv;
        toplam += k.toplam;
        satirlar << QList<QWidget *>{hucre(kafeKdvOrani(k.oran)), tutarHucresi(k.matrah), tutarHucresi(k.kdv),
                                     tutarHucresi(k.toplam, true)};
    }
    std::optional<QList<QWidget *>> toplamSatiri;
    // With a single rate the total would only repeat the row above it, so the total row starts at
    // two rates.
    if (liste.size() >= 2)
        toplamSatiri =
            QList<QWidget *>{hucre(QStringLiteral("Toplam"), QFont::ExtraBold), tutarHucresi(matrah, true),
                             tutarHucresi(kdv, true), tutarHucresi(toplam, true)};
    QWidget *t = kafeMiniTablo(
        {QStringLiteral("Oran"), QStringLiteral("Matrah"), QStringLiteral("KDV"), QStringLiteral("Toplam")},
        {2, 3, 3, 3}, satirlar, toplamSatiri);
    t->setObjectName(QStringLiteral("kafe-rapor-kdv"));
    return t;
}

// One closing inside the day report. The row keeps only the callback; the summary is used up in
// building the cells. The stretch factors are fixed here, so every such row has the same columns.
KafeGunZSatiri::KafeGunZSatiri(KafeZOzeti z, std::function<void()> dokun, QWidget *ust)
    : QWidget(ust), dokun_(std::move(dokun)) {
    setObjectName(QStringLiteral("kafe-rapor-gun-z-") + QString::number(z.id));
    setMinimumHeight(52);
    setCursor(Qt::PointingHandCursor);
    auto *d = dpxYatayDuzen(this, 8, {16, 0, 16, 0});
    d->addWidget(kafeIkonKutusu(kFisSimgesi, {KfPalet::saydam, KfPalet::marka, KfPalet::saydam}, 16));
    // Wraps a badge in a holder that pushes it to the right edge of its column; without it the
    // badge itself would be laid out over the column's width.
    const auto sagaYasli = [](QWidget *w) {
        auto *kap = new QWidget;
        auto *k = dpxYatayDuzen(kap);
        k->addStretch(1);
        k->addWidget(w);
        return kap;
    };
    d->addWidget(hucre(zBasligi(z)), 3);
    d->addWidget(hucre(kafeSaatDakika(z.kapanis), QFont::Normal, KfPalet::soluk), 2);
    KfYazi *beklenen = hucre(kfPara(z.beklenenNakit), QFont::DemiBold);
    beklenen->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
    d->addWidget(beklenen, 3);
    KfYazi *sayilan = hucre(kfPara(z.sayilanNakit), QFont::DemiBold);
    sayilan->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
    d->addWidget(sayilan, 3);
    d->addWidget(sagaYasli(kafeFarkRozeti(z.fark)), 4);
    d->addWidget(sagaYasli(finansRozeti(z.finansDurum, true, true)), 4);
    d->addSpacing(4);
    d->addWidget(kafeIkonKutusu(Ikon{0xF054}, {KfPalet::saydam, KfPalet::silik, KfPalet::saydam}, 16));
}

// Acts on release, not on press. Qt sends the release to the widget that was pressed even if the
// pointer has left it, so the position check lets the user cancel by dragging away. The callback
// is the last step, and nothing of the row is used after it.
void KafeGunZSatiri::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->pos()) && dokun_)
        dokun_();
}

// Chooses the body by what is held. A list that is already there stays on screen whatever the
// loading flag or the error says; only without one do the error and loading views take the whole
// card.
KafeZListesiPaneli::KafeZListesiPaneli(Ayar a, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-rapor-z-paneli"));
    auto *dis = dpxDikeyDuzen(this);
    QList<QWidget *> sondakiler;
    // A reload over a held list shows just a small indicator in the header. The first load has its
    // own view in the body.
    if (a.yukleniyor && a.liste)
        sondakiler << new KfYukleniyor();
    QWidget *govde = nullptr;
    if (!a.liste && a.hata) {
        govde = new KfHataDurumu(QStringLiteral("Yüklenemedi"), a.hata->mesaj(), a.tekrar);
    } else if (!a.liste) {
        // No list and no error counts as loading, even if yukleniyor is not set, so the panel is
        // not blank before the first request starts.
        govde = new KfYukleniyor(QStringLiteral("Z kapanışları yükleniyor…"));
    } else if (a.liste->items.isEmpty()) {
        govde = new KfBos(
            {.simge = kFisSimgesi,
             .baslik = QStringLiteral("Henüz Z kapanışı yok"),
             .aciklama = QStringLiteral("Gün sonu Z raporu Kasa ekranındaki Kasa / Z penceresinden alınır; "
                                        "alınan her Z burada listelenir.")});
        govde->setObjectName(QStringLiteral("kafe-rapor-z-bos"));
    } else {
        auto *liste = new QWidget;
        liste->setObjectName(QStringLiteral("kafe-rapor-z-liste"));
        auto *l = dpxDikeyDuzen(liste, 0);
        for (int i = 0; i < a.liste->items.size(); ++i) {
            const KafeZOzeti &z = a.liste->items[i];
            if (i > 0) {
                auto *c = zeminli(new QWidget, KfPalet::cizgi);
                c->setFixedHeight(1);
                l->addWidget(c);
            }
            const qint64 id = z.id;
            // The id and the callback are copied into the lambda, because the settings and the
            // reference z end with the constructor while the row lives on. An empty callback makes
            // the tap do nothing.
            const auto sec = a.sec;
            l->addWidget(new ZSatiri(z, a.secili == id, [sec, id] {
                if (sec)
                    sec(id);
            }));
        }
        // The button stays as long as fewer items are held than the total: with 50 of 120 it reads
        // "Daha fazla yükle (50 / 120)", and at 120 it is gone. An error in loading more is shown
        // here, under the rows already loaded.
        if (a.liste->dahaVar()) {
            auto *daha = new DpxDahaYukle;
            daha->setObjectName(QStringLiteral("kafe-rapor-z-daha"));
            daha->ayarla(DpxDahaYukle::Ayar{
                .etiket = QStringLiteral("Daha fazla yükle (") + QString::number(a.liste->items.size()) +
                          QStringLiteral(" / ") + QString::number(a.liste->toplam) + QLatin1Char(')'),
                .mesgul = a.dahaYukleniyor,
                .hata = a.dahaHatasi,
                .eylem = a.daha});
            l->addWidget(daha);
        }
        l->addStretch(1);
        // The scroll area gets the list only after its layout is complete, as QScrollArea asks for
        // the layout to be set before setWidget.
        auto *kaydirma = dpxDikeyKaydirma();
        kaydirma->setObjectName(QStringLiteral("kafe-rapor-z-liste-kaydirma"));
        kaydirma->setWidget(liste);
        govde = kaydirma;
    }
    // The subtitle counts all stored closings and not the rows loaded so far: 50 held of 120 still
    // reads 120.
    const QString alt =
        a.liste ? QString::number(a.liste->toplam) + QStringLiteral(" kapanış · en yeni önce") : QString();
    dis->addWidget(
        kafeRaporKart(govde, kafeRaporBasligi(QStringLiteral("Z kapanışları"), alt, kFisSimgesi, sondakiler),
                      {0, 0, 0, 0}, true));
}

// Shows the selected closing, or one card that explains why there is none. A held detail wins over
// an error, which is then not shown.
KafeZDetayPaneli::KafeZDetayPaneli(Ayar a, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-rapor-z-detay-paneli"));
    auto *dis = dpxDikeyDuzen(this, 0);
    // Without a detail an error comes before loading, and with neither the panel asks for a
    // selection. A 404 means that the closing does not exist and offers no retry, unless ucYok()
    // holds; that case and the other errors show the message with a retry.
    if (!a.detay) {
        QWidget *govde;
        if (!a.hata && a.yukleniyor)
            govde = new KfYukleniyor(QStringLiteral("Z ayrıntısı yükleniyor…"));
        else if (!a.hata)
            govde = new KfBos(
                {.simge = kFisSimgesi,
                 .baslik = QStringLiteral("Bir Z kapanışı seçin"),
                 .aciklama = QStringLiteral("Soldaki listeden bir kapanış seçince satış, ödeme, KDV ve kasa "
                                            "mutabakatı burada görünür.")});
        else if (a.hata->kod() == 404 && !a.hata->ucYok())
            govde = new KfBos({.simge = kFisSimgesi, .baslik = QStringLiteral("Z kapanışı bulunamadı")});
        else
            govde = new KfHataDurumu(QStringLiteral("Yüklenemedi"), a.hata->mesaj(), a.tekrar);
        dis->addWidget(kafeRaporKart(govde, nullptr, {16, 16, 16, 16}, true));
        return;
    }
    // Refers into the constructor's own settings, so it may be used only while building; the cards
    // copy the texts they need.
    const KafeZDetay &d = *a.detay;
    // While a held detail is being loaded again, the old figures stay and a thin line above them
    // marks the activity.
    if (a.yukleniyor) {
        auto *cizgi = zeminli(new QWidget, KfPalet::marka);
        cizgi->setFixedHeight(2);
        dis->addWidget(cizgi);
    }
    auto *liste = new QWidget;
    liste->setObjectName(QStringLiteral("kafe-rapor-z-detay-") + QString::number(d.ozet.id));
    auto *l = dpxDikeyDuzen(liste, 16, {0, 0, 4, 8});
    l->addWidget(zBaslik(d, a.yazdir));
    l->addWidget(kutuSirasi(d));
    // Side by side the reconciliation and the payments share the width 2 to 3, as the payment
    // table has four columns to fit.
    l->addWidget(kafeEsnekSira({{mutabakat(d.ozet), 2}, {odemeTablosu(d.odemeler), 3}}, 700));
    l->addWidget(kafeEsnekSira(
        {{kartGovdesi(kafeKdvTablosu(d.kdvSatirlari), QStringLiteral("KDV dökümü"), Ikon{0xF1EC}), 1},
         {kullanicilar(d.kullanicilar), 1}},
        700));
    l->addWidget(finans(d));
    l->addStretch(1);
    auto *kaydirma = dpxDikeyKaydirma();
    kaydirma->setObjectName(QStringLiteral("kafe-rapor-z-detay"));
    kaydirma->setWidget(liste);
    dis->addWidget(kaydirma, 1);
}

// Turns a stored closing into the result type that the receipt builders take. An empty fis in the
// result tells kafeRaporZFisi that no usable payload was stored.
KafeKapanisSonucu kafeRaporZSonucu(const KafeZDetay &d) {
    KafeKapanisSonucu s;
    s.zNo = d.ozet.zNo;
    s.beklenenNakit = d.ozet.beklenenNakit;
    s.sayilanNakit = d.ozet.sayilanNakit;
    s.fark = d.ozet.fark;
    // A payload without its Z number is no receipt of its own: the closing's figures print.
    if (d.yazdirilabilir() && d.yuk.contains("z_no")) {
        // The payload is copied first and the reprint flag is set in the copy, so the detail on
        // screen is unchanged. Setting the flag before the copy would lose it.
        s.fis = d.yuk;
        s.fis["yeniden_basim"] = true;
    }
    return s;
}

// Takes the first source available: the receipt builder from kafeZFisleri if one is set, else the
// stored payload, else a short receipt made from the closing's cash figures. All three end at the
// reprint mark.
KasaFis kafeRaporZFisi(const KafeZDetay &d) {
    const KafeKapanisSonucu s = kafeRaporZSonucu(d);
    const KafeZFisleri fisler = kafeZFisleri();
    KasaFis f;
    if (fisler.z) {
        f = fisler.z(s, std::nullopt, d.kapatan);
    } else if (!s.fis.empty()) {
        Json yuk = s.fis;
        // Sets the type in a copy of the payload, so it is read as a Z receipt whatever type was
        // stored with it.
        yuk["tur"] = "z";
        f = KasaFis::json(yuk);
    } else {
        f.tur = QStringLiteral("z");
        f.baslik = QStringLiteral("KAFE Z RAPORU");
        f.fisNo = s.zNo;
        f.tarih = d.ozet.kapanis;
        // The detail's closer comes first and the summary's is the fallback; if both are empty the
        // receipt has no cashier.
        f.kasiyer = d.kapatan.isEmpty() ? d.ozet.kapatan : d.kapatan;
        f.ozet << KsEtiketliMetin{QStringLiteral("Beklenen nakit"), ksPara(s.beklenenNakit)}
               << KsEtiketliMetin{QStringLiteral("Sayılan nakit"), ksPara(s.sayilanNakit)}
               << KsEtiketliMetin{QStringLiteral("Fark"), ksPara(s.fark)};
        f.altSatirlar = {KasaFis::kMaliDegeriYok};
    }
    // The mark is added for each source, but only if that exact line is not yet there, so a
    // builder that already put it in does not cause it to print twice.
    const QString isaret = QStringLiteral("*** YENİDEN BASIM ***");
    if (!f.ustSatirlar.contains(isaret))
        f.ustSatirlar.append(isaret);
    return f;
}

// The detail is taken by value and lives in the coroutine, so the panel may drop its own copy
// during printing. The context widget and the session are passed as pointer and reference, and the
// coroutine does not keep them alive.
QCoro::Task<> kafeRaporZYazdir(QWidget *baglam, Kapsayici &oturum, KafeZDetay detay) {
    KasaFis fis = kafeRaporZFisi(detay);
    const QString basari = QStringLiteral("Z fişi yeniden yazdırıldı.");
    co_await kafeFisBas(baglam, oturum, std::move(fis), std::nullopt, basari);
}

} // namespace tarvix
