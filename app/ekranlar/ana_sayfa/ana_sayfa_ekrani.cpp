/*
 * Shows the dashboard as one of two things in icerikDuzeni_: a body built by govdeKur, or a state
 * card for loading and failure. A reload from the timer, F5 or a button only asks the provider;
 * the answer comes back through the signal of izleme_ to ciz, which rebuilds when the data differs
 * from gosterilen_. A change of menu, rights or user goes to erisimDegisti, which rebuilds from
 * the data already shown. Both paths replace the whole body, so what must survive, such as the
 * chosen stock tab, lives in the screen's members.
 */
#include "app/ekranlar/ana_sayfa/ana_sayfa_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_bicim.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_erisim.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_kartlari.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/utils/format.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/kit/dpx_yazi.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

constexpr int kAra = 18;

QLabel *yazi(const QString &metin, QRgb renk, int punto, bool kalin, QWidget *ust) {
    return dpxPikselEtiketi(metin, punto, kalin ? QFont::Bold : QFont::Normal, renk, ust);
}

} // namespace

AnaSayfaEkrani::AnaSayfaEkrani(Kapsayici &oturum, QWidget *ust) : AnaSayfaEkrani(oturum, Ayar{}, ust) {}

AnaSayfaEkrani::AnaSayfaEkrani(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("AnaSayfaEkrani"));
    // F5 arrives in keyPressEvent only while this widget, or a child that passes the key on, has
    // the focus; hence this policy and the setFocus at the end of the constructor.
    setFocusPolicy(Qt::StrongFocus);
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *icerik = new QWidget(kaydirma_);
    icerik->setObjectName(QStringLiteral("anaIcerik"));
    icerikDuzeni_ = new QVBoxLayout(icerik);
    icerikDuzeni_->setContentsMargins(24, 20, 24, 24);
    icerikDuzeni_->setSpacing(kAra);
    kaydirma_->setWidget(icerik);
    dis->addWidget(kaydirma_);
    // The line of a reload lies over the page's top edge rather than above it, so nothing moves
    // when it shows, and it shows only once a reload has taken 200 ms: a quick reload whose data
    // did not change paints nothing at all.
    ilerleme_ = new QProgressBar(this);
    ilerleme_->setFixedHeight(2);
    ilerleme_->setRange(0, 0);
    ilerleme_->setTextVisible(false);
    ilerleme_->hide();
    ilerlemeBeklemesi_.setSingleShot(true);
    ilerlemeBeklemesi_.setInterval(200);
    connect(&ilerlemeBeklemesi_, &QTimer::timeout, this, [this] {
        const auto &d = izleme_.durum();
        if (d.yukleniyor && d.deger) {
            ilerleme_->setGeometry(0, 0, width(), 2);
            ilerleme_->raise();
            ilerleme_->show();
        }
    });

    // Has to stand before the first ciz(), which reads izleme_. yenile passes the same argument 0,
    // so a reload reaches the entry watched here.
    izleme_ = anaSayfaProvider(oturum_).izle(0);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &AnaSayfaEkrani::ciz);
    // What the user is offered follows their menu and rights while the screen stands: a new menu,
    // another user or a right the server refused rebuilds the body when it changes what is offered.
    connect(&oturum_.al<MenuDurumu>(), &MenuDurumu::degisti, this, &AnaSayfaEkrani::erisimDegisti);
    connect(&yetkiReddiProvider(oturum_), &YetkiReddi::degisti, this, &AnaSayfaEkrani::erisimDegisti);
    if (AuthNotifier *auth = oturum_.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, &AnaSayfaEkrani::erisimDegisti);
    zaman_.setInterval(ayar_.aralik);
    connect(&zaman_, &QTimer::timeout, this, &AnaSayfaEkrani::yenile);
    zaman_.start();
    // Draws the state that is there already; the signal reports only later changes.
    ciz();
    setFocus(Qt::OtherFocusReason);
}

AnaSayfaEkrani::~AnaSayfaEkrani() = default;

QDateTime AnaSayfaEkrani::simdi() const {
    return ayar_.saat ? ayar_.saat() : QDateTime::currentDateTime();
}

void AnaSayfaEkrani::yenile() {
    anaSayfaProvider(oturum_).yenile(0);
}

QString AnaSayfaEkrani::hataMetni() const {
    const auto &d = izleme_.durum();
    // Empty when a reload fails over data that is still shown, because ciz then keeps the body and
    // shows no error.
    return d.hata && !d.deger ? anaSayfaHataMetni(d.hata) : QString();
}

QString AnaSayfaEkrani::seciliStokSekmesi() const {
    if (!seciliSekme_.isEmpty())
        return seciliSekme_;
    return gosterilen_ ? anaStokVarsayilani(*gosterilen_) : anaStokSekmeleri().front();
}

void AnaSayfaEkrani::stokSekmesiSec(const QString &anahtar) {
    // Stored even when there is no stock card, so the next govdeKur opens a new card on this tab.
    seciliSekme_ = anahtar;
    if (stokKarti_)
        stokKarti_->sec(anahtar);
}

void AnaSayfaEkrani::ciz() {
    const auto &d = izleme_.durum();
    if (d.yukleniyor && d.deger) {
        // ciz can run again during one reload; starting the timer again would restart its 200 ms
        // and put the line off.
        if (!ilerleme_->isVisible() && !ilerlemeBeklemesi_.isActive())
            ilerlemeBeklemesi_.start();
    } else {
        ilerlemeBeklemesi_.stop();
        ilerleme_->hide();
    }
    // Data wins over an error: a failed reload that still has the old value keeps the body on
    // screen.
    if (d.deger) {
        // While a state card stands, govde_ is null, since icerigiBosalt deleted the body. The
        // test below therefore goes on to build a new one, and govdeKur also clears the stretch
        // the card leaves behind.
        if (durum_)
            delete durum_;
        // A reload that brought the same data leaves the body as it is.
        if (!govde_ || !gosterilen_ || !(*gosterilen_ == *d.deger))
            govdeKur(*d.deger);
        return;
    }
    icerigiBosalt();
    // With the data forgotten, erisimDegisti does nothing and seciliStokSekmesi falls back to the
    // first tab key unless the user has picked one.
    gosterilen_.reset();
    if (d.yukleniyor) {
        durum_ = DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::ortali, this);
    } else {
        auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Tekrar Dene"),
                                     .simge = Ikon{0xf2f9},
                                     .birincil = true,
                                     .eylem = [this] {
                                         yenile();
                                     }});
        tekrar->setObjectName(QStringLiteral("tekrarDene"));
        durum_ = new DpxDurumKarti({.simge = Ikon{0xf071},
                                    .baslik = QStringLiteral("Ana sayfa yüklenemedi"),
                                    .metin = anaSayfaHataMetni(d.hata),
                                    .eylemler = {tekrar},
                                    .cerceve = DpxDurumKarti::Cerceve::ortali},
                                   this);
    }
    durum_->setContentsMargins(0, 120 - kAra, 0, 0);
    icerikDuzeni_->addWidget(durum_);
    icerikDuzeni_->addStretch(1);
}

void AnaSayfaEkrani::erisimDegisti() {
    // The comparison is with the offer the body was built with, so a signal that changes nothing
    // here costs no rebuild. With a state card up there is nothing to compare; the next data is
    // built with the rights of that moment.
    if (govde_ && gosterilen_ && anaSunulanlar(oturum_, gosterilen_->kisayollar) != sunulan_) {
        // govdeKur assigns its argument to gosterilen_, so it gets a copy rather than a reference
        // to the very member it overwrites.
        const AnaSayfaVerisi v = *gosterilen_;
        govdeKur(v);
    }
}

// Clears what stood there: the body or the state card, and the stretch under it.
void AnaSayfaEkrani::icerigiBosalt() {
    // takeAt gives null once the layout is empty. For the stretch widget() is null, and deleting
    // null does nothing. Deleting a widget takes its children along, and the QPointers govde_,
    // durum_ and stokKarti_ become null by themselves.
    while (QLayoutItem *oge = icerikDuzeni_->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
}

void AnaSayfaEkrani::govdeKur(const AnaSayfaVerisi &v) {
    icerigiBosalt();
    ++kurulum_;
    gosterilen_ = v;
    // Holds indexes, eylemler into anaHizliEylemler() and kisayollar into v.kisayollar, so it is
    // valid only together with this v.
    sunulan_ = anaSunulanlar(oturum_, v.kisayollar);
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("anaGovde"));
    govde_ = govde;
    auto *d = new QVBoxLayout(govde);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(kAra);

    // The welcome header.
    const QDateTime an = simdi();
    const AnaKanalToplami t = anaKanalToplami(v);
    auto *bas = new QWidget(govde);
    basDuzeni_ = new QBoxLayout(QBoxLayout::LeftToRight, bas);
    basDuzeni_->setContentsMargins(0, 0, 0, 0);
    basDuzeni_->setSpacing(24);
    auto *selamBlok = new QVBoxLayout;
    selamBlok->setSpacing(4);
    QLabel *selam = yazi(anaSayfaSelam(an.time(), v.kullaniciAd), gri900, 24, true, bas);
    selam->setObjectName(QStringLiteral("selam"));
    selamBlok->addWidget(selam);
    auto *tarihSatiri = new QHBoxLayout;
    tarihSatiri->setSpacing(0);
    QString tarih = anaSayfaTarihi(an.date());
    // Kept apart from tarih to get its own amber label; the row has no spacing, so the two read as
    // one line. With 12 orders today and 3 waiting, the grey text ends in "Bugün 12 sipariş geldi"
    // and the amber one says "3 sipariş kargo bekliyor". Left empty, it gets no label.
    QString bekleyen;
    if (v.eticaretAktif) {
        tarih += QStringLiteral(" · Bugün ") + formatInt(t.bugun) + QStringLiteral(" sipariş geldi");
        if (t.bekleyen <= 0)
            tarih += QStringLiteral(" · bekleyen kargo yok");
        else
            bekleyen =
                QStringLiteral(" · ") + formatInt(t.bekleyen) + QStringLiteral(" sipariş kargo bekliyor");
    }
    QLabel *tarihYazisi = yazi(tarih, gri500, 13, false, bas);
    tarihYazisi->setObjectName(QStringLiteral("tarihSatiri"));
    tarihSatiri->addWidget(tarihYazisi);
    if (!bekleyen.isEmpty()) {
        QLabel *b = yazi(bekleyen, amber600, 13, true, bas);
        b->setObjectName(QStringLiteral("bekleyenKargo"));
        tarihSatiri->addWidget(b);
    }
    tarihSatiri->addStretch(1);
    selamBlok->addLayout(tarihSatiri);
    basDuzeni_->addLayout(selamBlok);
    auto *eylemler = new QWidget(bas);
    auto *ed = new SarmaliDuzen(8, 8, false, eylemler);
    ed->setContentsMargins(0, 0, 0, 0);
    for (const int i : sunulan_.eylemler) {
        const AnaHizliEylem &e = anaHizliEylemler()[i];
        auto *dugme = new DpxDugme({.etiket = e.etiket,
                                    .simge = Ikon{e.ikon},
                                    .eylem = [this, rota = e.rota] { ekranaGit(oturum_, rota); },
                                    .ic = {10, 6, 10, 6}},
                                   eylemler);
        dugme->setObjectName(QStringLiteral("hizliEylem"));
        ed->addWidget(dugme);
    }
    basDuzeni_->addWidget(eylemler, 1, Qt::AlignBottom);
    d->addWidget(bas);

    // The figures of the month, those the user was sent.
    const QString ay = anaSayfaAyAdi(an.date().month());
    const AnaFinans &f = v.finans;
    // A user sent neither the money nor the channels gets no row at all.
    auto *kpi = v.finansVar || v.eticaretAktif ? new AnaIzgara(220, 14, true, govde) : nullptr;
    if (kpi)
        kpi->setObjectName(QStringLiteral("kpiler"));
    if (v.finansVar) {
        // The issued total says which invoices it leaves out, as the reports leave them out; its
        // amount keeps its sign on its line when the note wraps.
        kpi->ekle(new DpxKpi({.simge = Ikon{0xf201},
                              .ton = DpxRenk::mavi,
                              .baslik = ay + QStringLiteral(" cirosu"),
                              .deger = ana_sayfa::_tl(f.ciro),
                              .not_ = QStringLiteral("%1 sipariş · kesilen fatura %2 (hatalılar hariç)")
                                          .arg(f.ciroAdet)
                                          .arg(ana_sayfa::_tl(f.kesilen).replace(u' ', QChar(0x00a0)))}));
        kpi->ekle(new DpxKpi({.simge = Ikon{0xf543},
                              .ton = DpxRenk::kirmizi,
                              .baslik = ay + QStringLiteral(" masrafları"),
                              .deger = ana_sayfa::_tl(f.masraf),
                              .dokun = [this] { ekranaGit(oturum_, QStringLiteral("/masraflar")); },
                              .not_ = QStringLiteral("%1 gelen fatura + %2 manuel masraf")
                                          .arg(f.masrafAdet)
                                          .arg(f.masrafManuelAdet)}));
        kpi->ekle(new DpxKpi({.simge = Ikon{0xf468},
                              .ton = DpxRenk::mor,
                              .baslik = QStringLiteral("Stok değeri"),
                              .deger = ana_sayfa::_tl(f.stokDeger),
                              .dokun = [this] { ekranaGit(oturum_, QStringLiteral("/depo")); },
                              .not_ = QStringLiteral("maliyet bazlı · aktif stok kartları")}));
    }
    // kpi cannot be null here, as this flag is one of the two that create it.
    if (v.eticaretAktif) {
        QString not_ = QStringLiteral("%1 aktif kanal").arg(t.kanal);
        if (t.kritik >= 1)
            not_ += QStringLiteral(" · %1 kritik gecikme").arg(t.kritik);
        // The number's colour and the card's tone are chosen separately. With 4 waiting and 1
        // critical the number is red and the tone amber; with 4 and 0 both are amber; with 0 and 0
        // renk stays unset and the tone is green.
        std::optional<QColor> renk;
        if (t.kritik >= 1)
            renk = QColor(kirmizi600);
        else if (t.bekleyen >= 1)
            renk = QColor(amber600);
        auto *kargo = new DpxKpi({.simge = Ikon{0xf48b},
                                  .ton = t.bekleyen > 0 ? DpxRenk::amber : DpxRenk::yesil,
                                  .baslik = QStringLiteral("Bugün gelen / bekleyen kargo"),
                                  .deger = formatInt(t.bugun) + QStringLiteral(" / ") + formatInt(t.bekleyen),
                                  .degerRengi = renk,
                                  .dokun = [this, hedef = v.kargoHedef] { ekranaGit(oturum_, hedef); },
                                  .not_ = not_});
        kargo->setObjectName(QStringLiteral("kargoKpi"));
        kpi->ekle(kargo);
    }
    if (kpi)
        d->addWidget(kpi);

    // The two columns.
    auto *sutunlar = new QWidget(govde);
    sutunDuzeni_ = new QBoxLayout(QBoxLayout::LeftToRight, sutunlar);
    sutunDuzeni_->setContentsMargins(0, 0, 0, 0);
    sutunDuzeni_->setSpacing(kAra);
    AnaStokKarti *stok = nullptr;
    if (v.stokVar) {
        stok = new AnaStokKarti(
            oturum_, v, seciliStokSekmesi(), [this](QString a) { stokSekmesiSec(a); }, [this] { yenile(); });
        stok->setObjectName(QStringLiteral("stokKarti"));
    }
    stokKarti_ = stok;
    QList<AnaKisayol> sunulanKisayollar;
    for (const int i : sunulan_.kisayollar)
        sunulanKisayollar << v.kisayollar[i];
    auto *kisayollar = new AnaKisayolKarti(oturum_, sunulanKisayollar);
    sagSutun_ = new QWidget(sutunlar);
    sagSutun_->setObjectName(QStringLiteral("sagSutun"));
    auto *sag = new QVBoxLayout(sagSutun_);
    sag->setContentsMargins(0, 0, 0, 0);
    sag->setSpacing(kAra);
    sag->addWidget(kisayollar);
    tekSutun_ = false;
    // With e-commerce active its card takes the left column and the stock goes under the shortcuts
    // on the right. Without it the stock card moves to the left, and with neither, tekSutun_ lets
    // the right column fill the row.
    if (v.eticaretAktif) {
        AnaKart *eticaret = anaEticaretKarti(oturum_, v);
        eticaret->setObjectName(QStringLiteral("eticaretKarti"));
        sutunDuzeni_->addWidget(eticaret, 1, Qt::AlignTop);
        if (stok)
            sag->addWidget(stok);
    } else if (stok) {
        sutunDuzeni_->addWidget(stok, 1, Qt::AlignTop);
    } else {
        tekSutun_ = true;
    }
    sag->addStretch(1);
    // Beside a left column the stretch is 0, since yerlesimiAyarla gives this column a fixed width
    // there.
    sutunDuzeni_->addWidget(sagSutun_, tekSutun_ ? 1 : 0, Qt::AlignTop);
    d->addWidget(sutunlar);

    icerikDuzeni_->addWidget(govde);
    icerikDuzeni_->addStretch(1);
    // The new layouts start out left to right and a rebuild does not resize the screen, so the
    // directions have to be set here.
    yerlesimiAyarla();
}

void AnaSayfaEkrani::yerlesimiAyarla() {
    // Must come first: basDuzeni_, sutunDuzeni_ and sagSutun_ are plain pointers into the body and
    // are not cleared when it is deleted, while govde_ is.
    if (!govde_)
        return;
    // 48 is the left and right content margin of 24 each. A viewport of 1000 leaves 952: the
    // header stays in a row while the columns stack. At 1048 the columns stand side by side, 400
    // for the right one and 1000 - 400 - 18 = 582 for the left.
    const int genislik = kaydirma_->viewport()->width() - 48;
    if (basDuzeni_)
        basDuzeni_->setDirection(genislik >= 900 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (sutunDuzeni_) {
        const bool yanYana = genislik >= 1000;
        sutunDuzeni_->setDirection(yanYana ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        if (yanYana && !tekSutun_)
            sagSutun_->setFixedWidth(400);
        else {
            // setFixedWidth sets both the minimum and the maximum, so both are released; otherwise
            // the column would stay 400 wide when stacked.
            sagSutun_->setMinimumWidth(0);
            sagSutun_->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}

void AnaSayfaEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The line belongs to no layout, so its width has to follow the screen by hand.
    ilerleme_->setGeometry(0, 0, width(), 2);
    yerlesimiAyarla();
}

void AnaSayfaEkrani::keyPressEvent(QKeyEvent *olay) {
    // Only F5 without modifiers is taken; other keys go to the base class, which leaves them to
    // the parent widget.
    if (olay->key() == Qt::Key_F5 && olay->modifiers() == Qt::NoModifier) {
        yenile();
        olay->accept();
        return;
    }
    QWidget::keyPressEvent(olay);
}

} // namespace tarvix
