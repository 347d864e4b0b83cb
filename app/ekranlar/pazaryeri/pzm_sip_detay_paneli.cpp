/*
 * Builds the whole panel anew on each redraw from two pieces of state: the package held by izleme_
 * and the finance in yerine_. The constructor, the provider's change signal, yenile and
 * yerineFinansAyarla all end in ciz, which picks between a state card and the sections and puts
 * the result into the scroll area. The section builders return new widgets and keep no pointer to
 * them, so nothing here updates a label in place. Button presses lead to coroutines that wait for
 * a window, to a web or in-app link, or to faturaIstendi. The panel can be destroyed during such a
 * wait, so members are touched afterwards only behind a QPointer.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_detay_paneli.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/pazaryeri/pzm_etiket_bas.h"
#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_kalem_duzen_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_sip_detay.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// The label is made without a parent, so the caller has to put it into a layout. Wrapping is on by
// default; it is switched off for amounts and short texts that must stay on one line.
QLabel *metin(const QString &m, int piksel, QRgb renk, QFont::Weight agirlik = QFont::Normal,
              bool sar = true) {
    QLabel *l = dpxPikselEtiketi(m, piksel, agirlik, renk, nullptr);
    l->setWordWrap(sar);
    return l;
}

// Stacks the widgets in list order, ara pixels apart. Adding them to the layout hands them over to
// the returned widget, so each must be freshly made and used once.
QWidget *dikey(QList<QWidget *> ogeler, int ara = 8) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, ara);
    for (QWidget *o : ogeler)
        d->addWidget(o);
    return w;
}

// Translates the tone number of pzmFaturaSureBandi: 1 warns, 2 is danger, and 3 or another number
// falls to neutral. Tone 0 needs no case of its own, because the caller draws a band only when its
// text is not empty.
PzmBantTuru bantTuru(int ton) {
    switch (ton) {
    case 1:
        return PzmBantTuru::uyari;
    case 2:
        return PzmBantTuru::tehlike;
    default:
        return PzmBantTuru::notr;
    }
}

// metin takes a QRgb while the sign colour comes as a QColor; rgba() keeps the alpha in the
// change.
QRgb isaretRgb(double x) {
    return pzmIsaretRengi(x).rgba();
}

} // namespace

// izleme_ is built from kanal_ and no_, not from the parameters, which have been moved from by
// then. That works because both members are declared before izleme_ in the class; moving izleme_
// above them would make it read unbuilt members.
PzmSiparisDetayPaneli::PzmSiparisDetayPaneli(Kapsayici &oturum, PzmKanal kanal, QString no,
                                             PzmIzinler izinler, std::function<void()> kapat, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), no_(std::move(no)), izinler_(izinler),
      kapat_(std::move(kapat)), izleme_(pzmDetayProvider(oturum).izle({kanal_.kod, no_})) {
    setObjectName(QStringLiteral("detay-") + no_);
    auto *d = dpxDikeyDuzen(this, 0);
    // The progress line always holds its 2 px, so the content never moves when it shows.
    ilerleme_ = new QWidget(this);
    ilerleme_->setFixedHeight(2);
    ilerleme_->setObjectName(QStringLiteral("pzm-detay-ilerleme"));
    d->addWidget(ilerleme_);
    kaydirma_ = dpxDikeyKaydirma(this);
    // The stretch gives the scroll area all the height left under the progress line.
    d->addWidget(kaydirma_, 1);
    // With this as the receiver, Qt drops the connection when the panel is destroyed.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &PzmSiparisDetayPaneli::ciz);
    // Draws the state the watch holds now instead of waiting for a change. It must come after
    // ilerleme_ and kaydirma_ are set, since ciz uses both.
    ciz();
}

PzmSiparisDetayPaneli::~PzmSiparisDetayPaneli() = default;

// The replacement touches the finance only; the rest of the package stays as it is. A redraw
// caused by the provider keeps it, because ciz never clears it. Passing nullopt goes back to the
// package's own finance.
void PzmSiparisDetayPaneli::yerineFinansAyarla(std::optional<PzmSiparisFinansi> finans) {
    yerine_ = std::move(finans);
    ciz();
}

// The replacement is dropped first, so a redraw set off by the provider's refresh cannot show it
// again. The closing ciz covers the change of yerine_ itself, which sends no signal.
void PzmSiparisDetayPaneli::yenile() {
    yerine_.reset();
    pzmDetayProvider(oturum_).yenile({kanal_.kod, no_});
    ciz();
}

// The line is taken by value because the coroutine goes on after the click handler that started it
// has returned.
QCoro::Task<> PzmSiparisDetayPaneli::kalemDuzenle(PzmFinansKalemi kalem) {
    QPointer<PzmSiparisDetayPaneli> ben(this);
    std::optional<PzmSiparisFinansi> f =
        co_await pzmKalemDuzenle(this, oturum_, kanal_.kod, no_, std::move(kalem));
    // ben is tested before a member is used, as the panel may have been closed while the window
    // was open. An empty f means that no finance came back, and the shown one stays.
    if (!ben || !f)
        co_return;
    yerineFinansAyarla(std::move(f));
}

// Reads the package again after the window whatever its outcome, since no result is looked at
// here. nolar lives in the coroutine's frame and so stays valid during the wait.
QCoro::Task<> PzmSiparisDetayPaneli::islemeAl() {
    QPointer<PzmSiparisDetayPaneli> ben(this);
    const QList<QString> nolar{no_};
    co_await pzmIslemeAl(this, oturum_, kanal_.kod, nolar, kanal_.eylemler.azami);
    if (ben)
        ben->yenile();
}

// Prints for this one order. Unlike islemeAl it uses no member after the wait, so it holds no
// QPointer, and it does not refresh the panel itself.
QCoro::Task<> PzmSiparisDetayPaneli::etiket() {
    const SaglayiciDurumu<PzmDetayPaketi> &d = izleme_.durum();
    // The full channel is used only when the package came with its extras. With no package, or one
    // without extras, printing is held to the shipping-label path.
    PzmKanal k = d.deger && d.deger->ek ? kanal_ : pzmKargoEtiketliKanal(kanal_);
    const QList<QString> nolar{no_};
    co_await pzmEtiketBas(this, oturum_, std::move(k), nolar);
}

// Replaces the entire content, so each call has to work from the present state alone. It may run
// with no package, with a package that is being read again, or after a failed read.
void PzmSiparisDetayPaneli::ciz() {
    const SaglayiciDurumu<PzmDetayPaketi> &d = izleme_.durum();
    // A held package stays on screen while it is read again, and only then is the progress line
    // coloured. A first load (yukleniyor true, no value) leaves the line blank and shows the
    // loading card instead.
    const bool veri = d.deger.has_value();
    ilerleme_->setStyleSheet(
        d.yukleniyor && veri
            ? QStringLiteral("background:%1;").arg(Tema::stilRengi(kanal_.tema.primary.rgba()))
            : QString());
    // The scroll position is read before the content is swapped, because the new widget resets the
    // scroll bar.
    const int konum = kaydirma_->verticalScrollBar()->value();
    auto *icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("pzm-detay-icerik"));
    auto *s = dpxDikeyDuzen(icerik, 10, {12, 10, 12, 16});
    if (!veri) {
        s->addWidget(ustSerit(nullptr));
        // No value, no error and not loading is treated as loading too, so the error card with its
        // retry appears only when there is an error to show.
        if (d.yukleniyor || !d.hata)
            s->addWidget(pzmDurumKarti({}, {}, {}, true));
        else
            s->addWidget(pzmDurumKarti(
                d.hata, [this] { yenile(); }, pzmWebDetayYolu(kanal_.kod, no_), true));
        s->addStretch();
    } else {
        const PzmDetayPaketi &p = *d.deger;
        // Worked out once per redraw and handed to the bar, the finance section and the invoice
        // card, so all three follow the same rights.
        const PzmIzinler izin = pzmDetayIzinleri(p, izinler_);
        s->addWidget(ustSerit(&p));
        s->addWidget(eylemCubugu(p, izin));
        if (const QString h = pzmEkHataMetni(p); !h.isEmpty()) {
            auto *b = new PzmBant(h, PzmBantTuru::notr);
            b->setObjectName(QStringLiteral("pzm-detay-ek-hata"));
            s->addWidget(b);
        }
        s->addWidget(urunler(p));
        s->addWidget(aliciVeKargo(p));
        // A null return means the section is hidden, so it must be tested before it is added.
        if (QWidget *f = finansBolumu(p, izin))
            s->addWidget(f);
        // The lines are looked up with the finance in force, so a finance brought back by a line
        // edit can change them too when the extras carry none.
        if (const QList<PzmIadeKalemi> i = pzmDetayIadeleri(p, pzmDetayFinansi(p, yerine_)); !i.isEmpty())
            s->addWidget(iadeler(i));
        s->addWidget(faturaKarti(p, izin));
        s->addStretch();
    }
    kaydirma_->setWidget(icerik); // the old content goes with it
    // A scroll bar clamps the value to its range, so content that has become shorter ends up at
    // its bottom instead of out of range.
    kaydirma_->verticalScrollBar()->setValue(konum);
}

// With a null p only the number, its copy button and the close button are drawn, so the panel can
// still be closed during the first load or after an error.
QWidget *PzmSiparisDetayPaneli::ustSerit(const PzmDetayPaketi *p) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 6);
    auto *ilk = new QHBoxLayout;
    ilk->setSpacing(6);
    QLabel *no = metin(no_, 16, P::gri900, QFont::Bold, false);
    no->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An explicit minimum overrides the width an unwrapped label would ask for, so a long number
    // gives way in a narrow panel and does not push the two buttons out.
    no->setMinimumWidth(60);
    ilk->addWidget(no, 1);
    ilk->addWidget(new PzmKopyala(no_, QStringLiteral("Sipariş numarasını kopyala")));
    auto *kapat = new DpxKapatDugmesi({.ipucu = QStringLiteral("Detayı kapat (Esc)")});
    kapat->setObjectName(QStringLiteral("pzm-detay-kapat"));
    connect(kapat, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a panel made without a close handler ignores
        // the press.
        if (kapat_)
            kapat_();
    });
    ilk->addWidget(kapat);
    d->addLayout(ilk);
    if (!p)
        return w;
    const PzmSiparisSatiri &r = p->detay.satir;
    auto *iki = new QHBoxLayout;
    iki->setSpacing(8);
    iki->addWidget(metin(crTarihSaat(r.tarih), 12, P::gri500, QFont::Normal, false));
    iki->addWidget(pzmDurumPili(r.durum, r.durumMetni()));
    // The waiting time needs both the row's flag and a non-empty text from pzmBeklemeMetni. It is
    // amber, or red when the row is marked kritik.
    if (r.bekliyor)
        if (const QString b = pzmBeklemeMetni(r.tarih); !b.isEmpty()) {
            QLabel *l = metin(QStringLiteral("Bekliyor: ") + b, 12, r.kritik ? P::kirmizi600 : P::amber600,
                              QFont::DemiBold, false);
            l->setObjectName(QStringLiteral("pzm-detay-bekleme"));
            iki->addWidget(l);
        }
    iki->addStretch();
    d->addLayout(iki);
    return w;
}

// Lays the five buttons out in a wrapping row. What is pressable, and why not, is decided by the
// pzm…Dugmesi helpers; this method ties the actions to the results.
QWidget *PzmSiparisDetayPaneli::eylemCubugu(const PzmDetayPaketi &p, const PzmIzinler &izin) {
    auto *w = new QWidget;
    auto *s = new SarmaliDuzen(6, 6, false, w);
    s->setContentsMargins(0, 0, 0, 0);
    // A closed button is given an empty action together with its reason, so the real action is not
    // even attached to it. The button is returned so that the caller can style it further.
    const auto ekle = [&](const PzmDetayDugmesi &b, Ikon ikon, std::function<void()> eylem, const char *ad) {
        DpxDugme *d =
            pzmDugme(b.etiket, ikon, b.acik ? std::move(eylem) : std::function<void()>(), b.neden, b.ipucu);
        d->setObjectName(QString::fromLatin1(ad));
        s->addWidget(d);
        return d;
    };
    const PzmDetayDugmesi islem = pzmIslemeAlDugmesi(kanal_, p, izin);
    ekle(
        islem, Ikon{0xf04b}, [this] { islemeAl(); }, "pzm-detay-isleme-al")
        ->setBirincil(true);
    ekle(
        pzmEtiketDugmesi(p, izin), Ikon{0xf02f}, [this] { etiket(); }, "pzm-detay-etiket");
    const PzmFatura &f = p.detay.fatura;
    // Issuing wins over forwarding: with canIssue and canUpload both true, ilet is false and the
    // signal asks for issuing; only canUpload without canIssue gives true. The lambda holds the
    // result by value, as f belongs to a package that may be replaced.
    const bool ilet = f.canUpload && !f.canIssue;
    ekle(
        pzmFaturaDugmesi(f, izin), Ikon{0xf543},
        [this, ilet] { Q_EMIT faturaIstendi(kanal_.kod, no_, ilet); }, "pzm-detay-fatura");
    // The path is built once, tested to open or close the button, and copied into the action, so
    // the page opened is the one that was tested.
    const QString web = pzmWebDetayYolu(kanal_.kod, no_);
    ekle(
        {.etiket = QStringLiteral("Web panelinde aç"), .acik = pzmWebAcilabilir(web)}, Ikon{0xf35d},
        [web] { pzmWebAc(web); }, "pzm-detay-web");
    ekle(
        {.etiket = QStringLiteral("Yenile"), .acik = true}, Ikon{0xf2f1}, [this] { yenile(); },
        "pzm-detay-yenile");
    return w;
}

// The amounts are shown as they came. The total at the bottom is the order row's tutar, not a sum
// of the lines, so the two may differ.
QWidget *PzmSiparisDetayPaneli::urunler(const PzmDetayPaketi &p) {
    QList<QWidget *> satirlar;
    // An order without lines still gets the divider and the total row below this note.
    if (p.detay.kalemler.isEmpty())
        satirlar << metin(QStringLiteral("Kalem bilgisi yok."), 13, P::gri500);
    for (const PzmKalem &k : p.detay.kalemler) {
        auto *satir = new QWidget;
        auto *s = dpxYatayDuzen(satir, 10);
        s->addWidget(new PzmGorsel(oturum_, k.gorselUrl, 40), 0, Qt::AlignTop);
        QList<QWidget *> orta;
        QLabel *b = metin(k.baslik, 13, P::gri900, QFont::DemiBold);
        // Caps the title at two lines of its own font plus 2 px of slack: a line spacing of 17
        // gives 17 × 2 + 2 = 36 px. Longer titles are cut there, so a row keeps a bounded height.
        b->setMaximumHeight(b->fontMetrics().lineSpacing() * 2 + 2);
        orta << b;
        QStringList gri;
        if (!k.barkod.trimmed().isEmpty())
            gri << k.barkod.trimmed();
        // The quantity is text and may be blank; it then counts as one, so a price never stands
        // beside an empty multiplier.
        gri << (k.adet.trimmed().isEmpty() ? QStringLiteral("1") : k.adet.trimmed()) + QStringLiteral(" × ") +
                   crSayi(k.fiyat) + QStringLiteral(" ₺");
        orta << metin(gri.join(QStringLiteral(" · ")), 12, P::gri500);
        // The purple line needs a status or a tracking number. A cargo company alone does not open
        // it, but joins in once one of the other two is there.
        if (!k.durumEtiket.isEmpty() || !k.kargoTakip.isEmpty()) {
            QStringList m;
            for (const QString &t : {k.durumEtiket, k.kargoFirma, k.kargoTakip})
                if (!t.trimmed().isEmpty())
                    m << t.trimmed();
            orta << metin(m.join(QStringLiteral(" · ")), 12, P::mor700);
        }
        s->addWidget(dikey(orta, 2), 1);
        s->addWidget(metin(crSayi(k.toplam) + QStringLiteral(" ₺"), 13, P::gri900, QFont::DemiBold, false), 0,
                     Qt::AlignTop);
        satirlar << satir;
    }
    auto *ayirici = new QFrame;
    ayirici->setFrameShape(QFrame::HLine);
    ayirici->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri200)));
    satirlar << ayirici;
    auto *toplam = new QWidget;
    auto *t = dpxYatayDuzen(toplam);
    t->addWidget(metin(QStringLiteral("Sipariş tutarı"), 13, P::gri600), 1);
    t->addWidget(
        metin(crPara(p.detay.satir.tutar, p.detay.satir.paraBirimi), 14, P::gri900, QFont::Bold, false));
    satirlar << toplam;
    QLabel *sayi =
        metin(QStringLiteral("%1 kalem").arg(p.detay.kalemler.size()), 12, P::gri500, QFont::Normal, false);
    return pzmBolum(QStringLiteral("Ürünler"), Ikon{0xf466}, dikey(satirlar, 10), sayi);
}

// Each row is drawn even when its value is missing, so the section keeps its shape from order to
// order; only the copy and open buttons and the parcel band come and go.
QWidget *PzmSiparisDetayPaneli::aliciVeKargo(const PzmDetayPaketi &p) {
    const PzmSiparisSatiri &r = p.detay.satir;
    QList<QWidget *> s;
    s << pzmSatirMetin(QStringLiteral("Alıcı"), r.musteri, true);
    // Blank parts are left out before joining, so a province without a district shows no trailing
    // slash.
    QStringList yer;
    for (const QString &t : {r.il, r.ilce})
        if (!t.trimmed().isEmpty())
            yer << t.trimmed();
    s << pzmSatirMetin(QStringLiteral("İl / İlçe"), yer.join(QStringLiteral(" / ")));
    s << pzmSatirMetin(QStringLiteral("Kargo firması"), r.kargoFirma);
    auto *takip = new QWidget;
    auto *t = dpxYatayDuzen(takip, 4);
    QLabel *no =
        metin(r.kargoTakip.isEmpty() ? QStringLiteral("—") : r.kargoTakip, 13, P::gri900, QFont::Medium);
    no->setTextInteractionFlags(Qt::TextSelectableByMouse);
    t->addWidget(no, 1);
    if (!r.kargoTakip.isEmpty())
        t->addWidget(new PzmKopyala(r.kargoTakip, QStringLiteral("Takip numarasını kopyala")));
    // Only an address that begins with "http", in lower case, gets the open button; an empty one
    // or another scheme shows the number alone.
    if (r.kargoUrl.startsWith(QStringLiteral("http"))) {
        auto *ac = new QToolButton;
        ac->setObjectName(QStringLiteral("pzm-detay-takip-ac"));
        ac->setAutoRaise(true);
        ac->setToolTip(QStringLiteral("Kargo takibini aç"));
        ac->setText(QStringLiteral("↗"));
        // Copied into the lambda, because r points into a package that can be replaced before the
        // click.
        const QUrl adres(r.kargoUrl);
        connect(ac, &QToolButton::clicked, this, [adres] { QDesktopServices::openUrl(adres); });
        t->addWidget(ac);
    }
    s << pzmSatir(QStringLiteral("Takip no"), takip);
    QLabel *etiket = metin(pzmEtiketMetni(pzmDetayEtiketi(p)), 13, P::gri900, QFont::Medium);
    etiket->setObjectName(QStringLiteral("pzm-detay-etiket-gecmisi"));
    s << pzmSatir(QStringLiteral("Etiket"), etiket);
    // The parcels come with the extras only, so without them nothing is said about a split order.
    if (p.ek)
        if (const QString b = pzmBolunmusMetni(p.ek->paketler); !b.isEmpty())
            s << new PzmBant(b, PzmBantTuru::notr, nullptr, {}, Ikon{0xf466});
    return pzmBolum(QStringLiteral("Alıcı ve kargo"), Ikon{0xf0d1}, dikey(s, 4));
}

// Returns null when the section is to be hidden, one band when the summary may not or cannot be
// shown, and otherwise the full summary. The choice is made by pzmFinansBolumu from the finance in
// force.
QWidget *PzmSiparisDetayPaneli::finansBolumu(const PzmDetayPaketi &p, const PzmIzinler &izin) {
    const std::optional<PzmSiparisFinansi> finans = pzmDetayFinansi(p, yerine_);
    const PzmFinansBolumu b = pzmFinansBolumu(kanal_, p, finans, izin);
    const QString baslik = QStringLiteral("Finansal Özet");
    if (b.tur == PzmFinansBolumu::Tur::yok)
        return nullptr;
    if (b.tur == PzmFinansBolumu::Tur::bant) {
        auto *bant =
            new PzmBant(b.metin, PzmBantTuru::notr, nullptr, {}, b.kilit ? Ikon{0xf023} : Ikon{0xf05a});
        bant->setObjectName(QStringLiteral("pzm-detay-finans-bandi"));
        return pzmBolum(baslik, Ikon{0xf201}, bant);
    }
    // Reached only for Tur::ozet. The dereference relies on pzmFinansBolumu giving that answer
    // only when finans has a value; keep this in mind when changing either side.
    const PzmSiparisFinansi &f = *finans;
    QList<QWidget *> s;
    for (const PzmTutarSatiri &r : pzmFinansSatirlari(f)) {
        // A divider row carries no label or amount, so it is drawn and the rest of the loop is
        // skipped.
        if (r.ayirici) {
            auto *a = new QFrame;
            a->setFrameShape(QFrame::HLine);
            a->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri200)));
            s << a;
            continue;
        }
        auto *w = new QWidget;
        auto *h = dpxYatayDuzen(w, 6);
        const int boy = r.kalin ? 14 : 13;
        h->addWidget(metin(r.etiket, boy, P::gri700, r.kalin ? QFont::Bold : QFont::Normal, false));
        if (r.tahmini) {
            auto *pill = new PzmPill(DpxPill::Veri{QStringLiteral("Tahmini"), QColor::fromRgba(P::gri100),
                                                   QColor::fromRgba(P::gri600)});
            pill->setToolTip(QStringLiteral("Komisyon orandan hesaplandı (pazaryeri tutar bildirmedi)."));
            h->addWidget(pill);
        }
        h->addStretch();
        QLabel *t = metin(r.metin(), boy, P::gri900, r.kalin ? QFont::Bold : QFont::Medium, false);
        t->setToolTip(r.ipucu);
        h->addWidget(t);
        s << w;
    }
    auto *net = new QWidget;
    auto *n = dpxYatayDuzen(net);
    n->addWidget(metin(QStringLiteral("Net kâr (cebe giren)"), 14, P::gri900, QFont::Bold, false), 1);
    // Out of profit the text is a dash, so it takes the plain dark colour; a sign colour would
    // pass judgement on a figure that is not shown. The margin below is left out for the same
    // reason.
    QLabel *netTutar =
        metin(pzmNetKarMetni(f), 18, f.karDisi ? P::gri900 : isaretRgb(f.toplam.netKar), QFont::Bold, false);
    netTutar->setObjectName(QStringLiteral("pzm-detay-net-kar"));
    n->addWidget(netTutar);
    s << net;
    if (!f.karDisi) {
        QLabel *m = metin(QStringLiteral("Marj %") + crSayi(f.toplam.karMarji, 1), 12, P::gri500);
        m->setAlignment(Qt::AlignRight);
        s << m;
    }
    // The absolute value is compared, so a negative amount is shown too. 0.004 lies under half a
    // hundredth: 0.003 would print as zero and is skipped, 0.01 is shown.
    if (std::abs(f.toplam.iadeCeza) > 0.004)
        s << metin(QStringLiteral("İade kargosu / ceza: ") + crPara(f.toplam.iadeCeza) +
                       QStringLiteral(" (kâra dahil değil)"),
                   12, P::gri500);
    if (!f.durumNotu.trimmed().isEmpty())
        s << new PzmBant(f.durumNotu, PzmBantTuru::notr);
    for (const QString &u : f.uyarilar)
        s << new PzmBant(u, PzmBantTuru::uyari);
    s << metin(
        QStringLiteral("Aylık Finans defteri yalnız teslim edilenleri sayar; bu özet her durumu gösterir."),
        11, P::gri500);
    for (const PzmFinansKalemi &k : f.kalemler) {
        auto *kart = new QFrame;
        kart->setObjectName(QStringLiteral("pzm-detay-finans-kalemi"));
        // The selector names the frame on purpose. QLabel is a QFrame as well, so a plain border
        // rule would also draw a box around each text inside the card.
        kart->setStyleSheet(
            QStringLiteral("QFrame#pzm-detay-finans-kalemi{border:1px solid %1;border-radius:8px;}")
                .arg(Tema::stilRengi(P::gri200)));
        auto *h = dpxYatayDuzen(kart, 8, {10, 8, 8, 8});
        QLabel *alt = metin(pzmFinansKalemiMetni(k), 11, pzmFinansKalemiUyari(k) ? P::amber600 : P::gri500);
        QLabel *bas = metin(k.baslik, 13, P::gri900, QFont::DemiBold, false);
        // Lets an unwrapped long title shrink in a narrow panel, so the profit and the edit button
        // keep their place.
        bas->setMinimumWidth(40);
        h->addWidget(dikey({bas, alt}, 2), 1);
        h->addWidget(metin(crPara(k.netKar), 13, isaretRgb(k.netKar), QFont::Bold, false), 0, Qt::AlignTop);
        // Without the edit right the button is not made at all, rather than shown disabled.
        if (izin.pazaryeriDuzenle) {
            auto *duz = new QToolButton;
            duz->setObjectName(QStringLiteral("pzm-detay-kalem-duzenle"));
            duz->setAutoRaise(true);
            duz->setToolTip(QStringLiteral("Birim maliyet / kargo / hizmet düzenle"));
            duz->setFont(ikonYaziTipi(IkonStili::Dolu, 11));
            // The glyph exists in the icon font only, so the font set above is part of it. The 1
            // is the length in code points.
            duz->setText(QString::fromUcs4(U"\uf304", 1));
            // The line is captured by value: finans is local to this call, and a reference to k
            // would dangle by the time of the click.
            connect(duz, &QToolButton::clicked, this, [this, k] { kalemDuzenle(k); });
            h->addWidget(duz, 0, Qt::AlignTop);
        }
        s << kart;
    }
    return pzmBolum(baslik, Ikon{0xf201}, dikey(s, 6), pzmDogrulukRozeti(f.karKalitesi),
                    QColor::fromRgba(P::yesil700));
}

// Expects a non-empty list; ciz leaves the section out otherwise, as an empty one would be a bare
// heading.
QWidget *PzmSiparisDetayPaneli::iadeler(const QList<PzmIadeKalemi> &liste) {
    QList<QWidget *> s;
    for (const PzmIadeKalemi &k : liste) {
        auto *w = new QWidget;
        auto *h = dpxYatayDuzen(w, 8);
        QList<QWidget *> sol{metin(k.baslik, 13, P::gri900, QFont::DemiBold, false)};
        if (const QString alt = pzmIadeAltMetni(k); !alt.isEmpty())
            sol << metin(alt, 12, P::gri500);
        h->addWidget(dikey(sol, 2), 1);
        const auto [yazi, ton] = pzmIadePili(k);
        // Tone 0 is green and 1 grey; another value takes amber. The background and the text
        // colour must be chosen by the same tests to stay a matching pair.
        const QRgb zemin = ton == 0 ? P::yesil50 : ton == 1 ? P::gri100 : P::amber50;
        const QRgb renk = ton == 0 ? P::yesil700 : ton == 1 ? P::gri600 : P::amber600;
        h->addWidget(new PzmPill(DpxPill::Veri{yazi, QColor::fromRgba(zemin), QColor::fromRgba(renk)}), 0,
                     Qt::AlignTop);
        s << w;
    }
    return pzmBolum(QStringLiteral("İade kalemleri"), Ikon{0xf0e2}, dikey(s, 8));
}

// Unlike the finance and return sections this card is drawn for each package, with or without an
// invoice. Which buttons may issue, forward or open the PDF is decided by pzmFaturaKartiDugmeleri.
QWidget *PzmSiparisDetayPaneli::faturaKarti(const PzmDetayPaketi &p, const PzmIzinler &izin) {
    const PzmFatura &f = p.detay.fatura;
    // Without the extras the lateness is unknown and stays empty: the icon is then not red and no
    // pill is added.
    const QString gecikme = p.ek ? p.ek->faturaGecikme : QString();
    QList<QWidget *> s;
    if (const auto [bant, ton] = pzmFaturaSureBandi(f, gecikme); !bant.isEmpty()) {
        auto *b = new PzmBant(bant, bantTuru(ton), nullptr, {}, Ikon{0xf017});
        b->setObjectName(QStringLiteral("pzm-detay-fatura-suresi"));
        s << b;
    }
    QWidget *durum = pzmSatirMetin(QStringLiteral("Durum"), pzmFaturaDurumMetni(f), true);
    durum->setObjectName(QStringLiteral("pzm-detay-fatura-durumu"));
    s << durum;
    if (!f.invoiceNumber.isEmpty())
        s << pzmSatirMetin(QStringLiteral("Fatura no"), f.invoiceNumber);
    if (!f.hint.isEmpty())
        s << metin(f.hint, 12, P::gri500);
    const PzmFaturaKartiDugmeleri d = pzmFaturaKartiDugmeleri(f, izin);
    auto *dugmeler = new QWidget;
    auto *sd = new SarmaliDuzen(6, 6, false, dugmeler);
    sd->setContentsMargins(0, 0, 0, 0);
    // Both tests are needed: an invoice may be reported without an id of its own (0), and there
    // would be no page to open. The rights are not asked here.
    if (f.hasInvoice && f.faturaId > 0) {
        const QString yol = QStringLiteral("/faturalar/detay?id=%1").arg(f.faturaId);
        DpxDugme *ac = pzmDugme(QStringLiteral("Faturayı aç"), Ikon{0xf15c},
                                [this, yol] { tklBaglantiAc(oturum_, yol); });
        ac->setObjectName(QStringLiteral("pzm-detay-fatura-ac"));
        sd->addWidget(ac);
    }
    if (d.pdf) {
        const QString pdf = f.pdfUrl.trimmed();
        sd->addWidget(pzmDugme(QStringLiteral("PDF'i aç"), Ikon{0xf1c1}, [pdf] { pzmWebAc(pdf); }));
    }
    if (d.kes) {
        // Built directly rather than through pzmDugme, so that it can be both primary and marked
        // as dangerous. It only emits the request, with iletim false.
        auto *kes = new DpxDugme({.etiket = QStringLiteral("Önizle ve Kes"),
                                  .simge = Ikon{0xf543},
                                  .birincil = true,
                                  .eylem = [this] { Q_EMIT faturaIstendi(kanal_.kod, no_, false); },
                                  .tehlike = true});
        kes->setObjectName(QStringLiteral("pzm-detay-fatura-kes"));
        sd->addWidget(kes);
    }
    if (d.ilet) {
        DpxDugme *ilet = pzmDugme(QStringLiteral("Pazaryerine ilet"), Ikon{0xf1d8},
                                  [this] { Q_EMIT faturaIstendi(kanal_.kod, no_, true); });
        ilet->setObjectName(QStringLiteral("pzm-detay-fatura-ilet"));
        sd->addWidget(ilet);
    }
    // The strip still has no parent at this point. If no button went into it, nobody would own it,
    // so it is deleted here; its layout goes with it.
    if (sd->count())
        s << dugmeler;
    else
        delete dugmeler;
    // An existing invoice wins over lateness: with hasInvoice true the icon is green even if
    // gecikme still says "gecikmis".
    QColor ikonRengi = QColor::fromRgba(f.hasInvoice             ? P::yesil700
                                        : gecikme == u"gecikmis" ? P::kirmizi600
                                                                 : P::gri500);
    // The pill appears only for the last day or an overdue invoice that does not exist yet. For
    // other values sonda stays null and the heading has nothing at its end.
    QWidget *sonda = nullptr;
    if (!f.hasInvoice && (gecikme == u"son_gun" || gecikme == u"gecikmis"))
        sonda = pzmFaturaPili(gecikme);
    QWidget *kart = pzmBolum(QStringLiteral("Fatura"), Ikon{0xf570}, dikey(s, 6), sonda, ikonRengi);
    kart->setObjectName(QStringLiteral("pzm-detay-fatura"));
    return kart;
}

} // namespace tarvix
