/*
 * Draws the home tab's two lists of pending orders, new or in preparation and in transit, with one
 * bar for acting on the selected rows. PzmBekleyenIsler watches the channel's operation data and
 * owns the selection, which spans both lists; its ciz passes rows, rights and selection down to
 * the two PzmBekleyenListe widgets. Clicks in a list come back through the Geri callbacks, change
 * the selection or start an action, and lead to another draw. The free functions at the top give
 * the queries, texts and reasons, where an empty reason means that the action is allowed.
 */
#include "app/ekranlar/pazaryeri/pzm_ana_bekleyen.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/kargo_adi.h"
#include "app/ekranlar/ortak/kargo_filtresi.h"
#include "app/ekranlar/pazaryeri/pzm_etiket_bas.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/ekranlar/pazaryeri/pzm_sip_web.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

const QString kYetki = QStringLiteral("orders.edit");
constexpr int kCubukYuksekligi = 52; // one row of the bar: its buttons and margins

// A channel without a valid theme colour falls back to the application's primary colour.
QColor birincil(const PzmKanal &k) {
    return k.tema.primary.isValid() ? k.tema.primary : QColor::fromRgba(Tema::birincil);
}

void bosalt(QLayout *d) {
    // Taking an item hands its ownership to the caller, so it is deleted here, while its widget is
    // a separate object. The widget goes through deleteLater because the call may come from a
    // click handler inside it.
    while (QLayoutItem *o = d->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
}

} // namespace

PzmSiparisSorgusu pzmAySorgusu(int yil, int ay, const QString &durum, const QString &fatura) {
    // The month has to be 1 to 12. The last day is the first plus the month's length less one:
    // February 2024 has 29 days, so 1 February plus 28 gives 29 February. Both ends are thus days
    // of the month itself.
    const QDate ilk(yil, ay, 1);
    return PzmSiparisSorgusu().kopya({.durum = durum,
                                      .q = QString(),
                                      .tarih = QStringLiteral("ozel"),
                                      .fatura = fatura,
                                      .sirala = QStringLiteral("tarih_azalan"),
                                      .ozelBas = ilk,
                                      .ozelBit = ilk.addDays(ilk.daysInMonth() - 1),
                                      .bekleyen = false});
}

PzmSiparisSorgusu pzmBekleyenSorgusu(bool kargoda) {
    // Matches the two lists: the one in transit opens by status, the other by the pending flag, as
    // that list is not tied to a single status here.
    return kargoda ? PzmSiparisSorgusu().kopya({.durum = QStringLiteral("kargoda")})
                   : PzmSiparisSorgusu().kopya({.bekleyen = true});
}

QString pzmBekleyenIslemeAlNedeni(const PzmKanal &k, bool siparisDuzenle, qsizetype aday) {
    // The first reason that applies wins, from the most lasting to the most passing: the channel
    // doesn't support it, the integration is off, the right is missing, no selected row qualifies.
    // The bar shows the text as its tooltip and topluIslemeAl checks the same function, so button
    // and action agree.
    if (!k.eylemler.islemeAl.destek)
        return k.eylemler.islemeAl.neden;
    if (!k.entegrasyonAktif)
        return kPzmEntegrasyonKapali;
    if (!siparisDuzenle)
        return PzmHata::yetkiMetni(kYetki);
    if (aday < 1)
        return QStringLiteral("Seçimde \"Yeni\" sipariş yok.");
    return {};
}

QString pzmBekleyenEtiketNedeni(const PzmKanal &k, bool siparisDuzenle) {
    // Takes no count of candidates, unlike the function above; topluEtiket itself stops when no
    // row can be labelled.
    if (!k.entegrasyonAktif)
        return kPzmEntegrasyonKapali;
    return siparisDuzenle ? QString() : PzmHata::yetkiMetni(kYetki);
}

QString pzmBekleyenSayiMetni(qint64 toplam, qint64 sinir, qsizetype gelen) {
    // The limit is named only when rows were held back: a total of 130 with a limit of 50 and 50
    // rows received reads "130 adet (ilk 50)", while 12 of 12 reads "12 adet".
    return gelen < toplam ? QStringLiteral("%1 adet (ilk %2)").arg(toplam).arg(sinir)
                          : QStringLiteral("%1 adet").arg(toplam);
}

int pzmBekleyenYukseklik(qsizetype gosterilen) {
    // Leaves room for one to five rows at 142 pixels plus a fixed 54: 3 rows give 480, and 8 rows
    // are held to 5 and give 764. The remaining rows are reached by scrolling.
    return int(std::clamp<qsizetype>(gosterilen, 1, 5)) * 142 + 54;
}

// ---------------------------------------------------------------------------------------------

PzmBekleyenListe::PzmBekleyenListe(QString kimlik, QString baslik, QString altBaslik, Ikon ikon, QColor vurgu,
                                   Geri geri, QWidget *ust)
    : QWidget(ust), baslik_(std::move(baslik)), geri_(std::move(geri)) {
    setObjectName(kimlik);
    auto *kok = dpxDikeyDuzen(this);
    // Two rows: the title with the count and the link, then the carrier strip, so the header
    // fits the narrow window.
    auto *bas = new QWidget;
    auto *bk = dpxDikeyDuzen(bas, 8);
    auto *bd = new QHBoxLayout;
    bd->setSpacing(10);
    bk->addLayout(bd);
    simge_ = new IkonEtiketi(ikon, 16, vurgu);
    bd->addWidget(simge_);
    bd->addWidget(pzmEtiket(
        baslik_, QStringLiteral("font-size:15px;font-weight:800;color:%1;").arg(Tema::stilRengi(P::gri900))));
    bd->addStretch(1);
    // The callbacks below hold this guarded pointer, so one that runs after the list is gone does
    // nothing.
    QPointer<PzmBekleyenListe> ben(this);
    auto *alt =
        pzmEtiket(altBaslik, QStringLiteral("font-size:12px;color:%1;").arg(Tema::stilRengi(P::gri500)));
    bd->addWidget(alt, 0, Qt::AlignVCenter);
    sayi_ = pzmEtiket(
        {}, QStringLiteral("font-size:11px;font-weight:800;color:%1;background:%2;border-radius:8px;"
                           "padding:1px 8px;")
                .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(P::yesil600)));
    sayi_->setObjectName(QStringLiteral("pzm-bekleyen-sayi"));
    bd->addWidget(sayi_, 0, Qt::AlignVCenter);
    auto *ac = new DpxBaglanti(QStringLiteral("Siparişlerde aç →"), [ben] {
        if (ben && ben->geri_.listeyiAc)
            ben->geri_.listeyiAc();
    });
    ac->setObjectName(QStringLiteral("pzm-bekleyen-ac"));
    bd->addWidget(ac, 0, Qt::AlignVCenter);
    // Made without carriers or a choice; ciz fills it from the rows.
    serit_ = new KargoFiltreSeridi(
        {}, std::nullopt,
        [ben](KargoFiltreSeridi::Secim s) {
            // The strip's own click: the list is drawn after it.
            pzmSonra(ben, [ben, s] {
                if (ben)
                    ben->kargoSec(s);
            });
        },
        vurgu);
    bk->addWidget(serit_);
    // The stack starts with the page for the empty text alone. The list page joins it at the first
    // draw that has rows to show.
    govde_ = new QStackedWidget;
    bosYeri_ = new QWidget;
    bosYeri_->setLayout(new QVBoxLayout);
    bosYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    govde_->addWidget(bosYeri_);
    kok->addWidget(new DpxKart(bas, govde_));
}

void PzmBekleyenListe::ayarla(Girdiler g) {
    // Replaces all inputs at once but leaves kargo_ alone, so the chosen carrier survives a data
    // refresh.
    g_ = std::move(g);
    ciz();
}

void PzmBekleyenListe::kargoSec(std::optional<QString> kargo) {
    // No value stands for all carriers. The choice is local to this list and isn't reported to the
    // owner.
    kargo_ = std::move(kargo);
    ciz();
}

QString PzmBekleyenListe::sayiMetni() const {
    return sayi_->text();
}

void PzmBekleyenListe::eylem(const QString &anahtar, const QString &no) {
    // The list page reports just an order number, while the owner's callback wants the whole row,
    // so the row is looked up in the current data. A number that a refresh has meanwhile removed
    // leads to no action.
    for (const PzmSiparisSatiri &s : std::as_const(g_.satirlar))
        if (s.siparisNo == no) {
            if (geri_.eylem)
                geri_.eylem(anahtar, s);
            return;
        }
}

void PzmBekleyenListe::ciz() {
    // Gathered from all rows, not the filtered ones, so that the other carriers stay on the strip
    // after one is chosen.
    QStringList hamlar;
    for (const PzmSiparisSatiri &s : std::as_const(g_.satirlar))
        hamlar << s.kargoFirma;
    // A choice the strip no longer accepts counts as none (it is kept for when it applies again).
    const std::optional<QString> etkin = KargoFiltreSeridi::gecerli(kargo_, hamlar) ? kargo_ : std::nullopt;
    gosterilen_.clear();
    // The choice is compared with the name kargoAdi gives, not with the raw text, so different
    // spellings that lead to the same name fall under one choice.
    for (const PzmSiparisSatiri &s : std::as_const(g_.satirlar))
        if (!etkin || kargoAdi(s.kargoFirma) == *etkin)
            gosterilen_ << s;
    serit_->ayarla(hamlar, etkin);
    // Counts the rows received before the carrier filter, so choosing a carrier does not change
    // the number in the header.
    sayi_->setText(pzmBekleyenSayiMetni(g_.toplam, g_.sinir, g_.satirlar.size()));
    const bool duzenlenebilir = g_.izinler.siparisDuzenle && g_.kapaliNeden.isEmpty();
    if (gosterilen_.isEmpty()) {
        // The most basic cause comes first: with the integration off that is said even if a filter
        // hides rows; next comes a filter that leaves nothing, and last a list that is really
        // empty.
        bosMetni_ = !g_.kanal.entegrasyonAktif
                        ? QStringLiteral("Entegrasyon kapalı; yeni sipariş gelmez. Ayarlar web panelinde.")
                    : !g_.satirlar.isEmpty() ? QStringLiteral("Bu kargoda sipariş yok.")
                                             : QStringLiteral("Bekleyen iş yok.");
        bosalt(bosYeri_->layout());
        auto *bos = new DpxBos(Ikon{0xf46d}, bosMetni_);
        bos->setObjectName(QStringLiteral("pzm-bekleyen-bos"));
        bosYeri_->layout()->addWidget(bos);
        // The list page is kept behind this one and used again when rows return.
        govde_->setCurrentWidget(bosYeri_);
        // The stack has a fixed height, so it has to be set for whichever page is in front; 120 is
        // the least for a short text.
        govde_->setFixedHeight(std::max(120, bos->sizeHint().height()));
        return;
    }
    bosMetni_.clear();
    const int d = duzenlenebilir ? 1 : 0;
    // Which actions the page offers is settled by the callbacks it gets when it is made. A change
    // between editable and read-only therefore needs a new page; other changes go through ayarla
    // on the existing one.
    if (!web_ || d != duzenlenebilir_) {
        duzenlenebilir_ = d;
        if (web_)
            web_->deleteLater();
        QPointer<PzmBekleyenListe> ben(this);
        PzmSiparisListesiWeb::Geri geri{.onAc =
                                            [ben](const QString &no) {
                                                if (ben && ben->geri_.ac)
                                                    ben->geri_.ac(no);
                                            },
                                        .onSecimDegis =
                                            [ben](const QString &no) {
                                                if (ben && ben->geri_.degistir)
                                                    ben->geri_.degistir(no);
                                            }};
        geri.onTumunuSec = [ben](bool hepsi) {
            if (!ben || !ben->geri_.sec)
                return;
            // Covers the rows shown at the time of the click, not all that were received: with 20
            // rows of which 6 belong to the chosen carrier, those 6 are reported. Selected rows of
            // other carriers stay as they were.
            QList<QString> nolar;
            for (const PzmSiparisSatiri &s : std::as_const(ben->gosterilen_))
                nolar << s.siparisNo;
            ben->geri_.sec(nolar, hepsi);
        };
        // Left unset when the channel cannot do it or editing is not allowed. satirEylemi repeats
        // neither check, so the one here is what keeps a row from starting the action.
        if (duzenlenebilir && g_.kanal.eylemler.islemeAl.destek)
            geri.onIslemeAl = [ben](const QString &no) {
                if (ben)
                    ben->eylem(QStringLiteral("isle"), no);
            };
        if (duzenlenebilir)
            geri.onEtiket = [ben](const QString &no) {
                if (ben)
                    ben->eylem(QStringLiteral("etiket"), no);
            };
        web_ = new PzmSiparisListesiWeb(std::move(geri));
        web_->setObjectName(QStringLiteral("pzm-bekleyen-liste"));
        govde_->addWidget(web_);
    }
    // The selection passed in is the one shared by both lists, so it may hold numbers that have no
    // row here.
    web_->ayarla({.siparisler = gosterilen_,
                  .karGor = g_.izinler.karGor,
                  .secili = g_.secim,
                  .yumusak = g_.kanal.tema.soft});
    govde_->setCurrentWidget(web_);
    // Set by the filtered rows, so choosing a carrier with 2 orders shrinks the area to 338
    // pixels.
    govde_->setFixedHeight(pzmBekleyenYukseklik(gosterilen_.size()));
}

// ---------------------------------------------------------------------------------------------

struct PzmBekleyenIsler::Ic {
    PzmOperasyonSaglayici::Izleme izleme;
};

PzmBekleyenIsler::PzmBekleyenIsler(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, SiparislereGit git,
                                   PzmBekleyenAraclari araclar, QWidget *ust)
    : QWidget(ust), ic_(std::make_unique<Ic>()), oturum_(oturum), kanal_(std::move(kanal)), izinler_(izinler),
      git_(std::move(git)), a_(std::move(araclar)) {
    setObjectName(QStringLiteral("pzm-bekleyen"));
    // The default actions get a guarded pointer to this widget as the parent of what they open,
    // together with their own copies of the channel data, so they don't read members of a widget
    // that may be gone.
    QPointer<QWidget> b(this);
    Kapsayici *o = &oturum_;
    // Actions supplied by the caller take precedence; the real ones fill in those left empty.
    if (!a_.islemeAl)
        a_.islemeAl = [b, o, kod = kanal_.kod](QList<QString> nolar, qint64 azami) {
            return pzmIslemeAl(b, *o, kod, std::move(nolar), azami);
        };
    if (!a_.etiketBas)
        a_.etiketBas = [b, o, k = kanal_](QList<QString> nolar) {
            return pzmEtiketBas(b, *o, k, std::move(nolar));
        };

    kok_ = dpxDikeyDuzen(this, 14);
    durumYeri_ = new QWidget;
    durumYeri_->setLayout(new QVBoxLayout);
    durumYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    kok_->addWidget(durumYeri_);
    icerik_ = new QWidget;
    auto *id = dpxDikeyDuzen(icerik_, 14);

    // The bar's place is kept while nothing is selected, so the lists never move under the
    // pointer when the first row is ticked.
    cubukYeri_ = new QWidget;
    auto *cy = dpxDikeyDuzen(cubukYeri_);
    cubuk_ = new QFrame;
    cubuk_->setObjectName(QStringLiteral("pzm-bekleyen-cubuk"));
    // A channel theme without these colours falls back to light greys.
    const QColor yumusak = kanal_.tema.soft.isValid() ? kanal_.tema.soft : QColor::fromRgba(P::gri50);
    const QColor kenar = kanal_.tema.border.isValid() ? kanal_.tema.border : QColor::fromRgba(P::gri200);
    cubuk_->setStyleSheet(
        QStringLiteral("#pzm-bekleyen-cubuk{background:%1;border:1px solid %2;border-radius:10px;}")
            .arg(yumusak.name(), kenar.name()));
    auto *cd = new SarmaliDuzen(10, 6, false, cubuk_);
    cd->setContentsMargins(12, 8, 12, 8);
    cd->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    seciliSayi_ = pzmEtiket({}, QStringLiteral("font-weight:800;"));
    seciliSayi_->setObjectName(QStringLiteral("pzm-bekleyen-secili"));
    cd->addWidget(seciliSayi_);
    QPointer<PzmBekleyenIsler> ben(this);
    isle_ = new DpxDugme({.etiket = QStringLiteral("Toplu İşleme Al"),
                          .simge = Ikon{0xf04b},
                          .birincil = true,
                          .eylem = [ben] {
                              if (ben)
                                  ben->topluIslemeAl();
                          }});
    isle_->setObjectName(QStringLiteral("pzm-bekleyen-isle"));
    cd->addWidget(isle_);
    etiket_ = new DpxDugme({.etiket = QStringLiteral("Toplu Etiket"), .simge = Ikon{0xf02a}, .eylem = [ben] {
                                if (ben)
                                    ben->topluEtiket();
                            }});
    etiket_->setObjectName(QStringLiteral("pzm-bekleyen-etiket"));
    cd->addWidget(etiket_);
    auto *temizle = new DpxBaglanti(QStringLiteral("Seçimi temizle"), [ben] {
        if (ben)
            ben->temizle();
    });
    temizle->setObjectName(QStringLiteral("pzm-bekleyen-temizle"));
    cd->addWidget(temizle);
    cy->addWidget(cubuk_);
    // The height stands on the surrounding widget because cubuk_ itself is hidden when nothing is
    // selected. It is a minimum, so the bar can still grow when its contents wrap to a second row.
    cubukYeri_->setMinimumHeight(kCubukYuksekligi);
    id->addWidget(cubukYeri_);

    // Makes the callbacks for both lists. They act on the same selection; the flag only decides
    // which query the list's link opens.
    const auto geri = [ben](bool kargoda) {
        PzmBekleyenListe::Geri g;
        g.degistir = [ben](const QString &no) {
            if (ben)
                ben->degistir(no);
        };
        // Opening one order passes a default query along with the number, where the list's link
        // passes a query and no number.
        g.ac = [ben](const QString &no) {
            if (ben && ben->git_)
                ben->git_(PzmSiparisSorgusu{}, no);
        };
        g.sec = [ben](const QList<QString> &nolar, bool secili) {
            if (ben)
                ben->sec(nolar, secili);
        };
        g.listeyiAc = [ben, kargoda] {
            if (ben && ben->git_)
                ben->git_(pzmBekleyenSorgusu(kargoda), {});
        };
        g.eylem = [ben](const QString &anahtar, const PzmSiparisSatiri &s) {
            if (ben)
                ben->satirEylemi(anahtar, s);
        };
        return g;
    };
    yeni_ = new PzmBekleyenListe(QStringLiteral("pzm-bekleyen-yeni"),
                                 QStringLiteral("Yeni / Hazırlanan Siparişler"),
                                 QStringLiteral("İlk 5 satır görünür, kalanı kaydırılabilir"), Ikon{0xf466},
                                 birincil(kanal_), geri(false));
    kargoda_ = new PzmBekleyenListe(QStringLiteral("pzm-bekleyen-kargoda"), QStringLiteral("Kargoda Olanlar"),
                                    QStringLiteral("Teslim edilenler ve diğer durumlar burada gösterilmez"),
                                    Ikon{0xf0d1}, birincil(kanal_), geri(true));
    id->addWidget(yeni_);
    id->addWidget(kargoda_);
    kok_->addWidget(icerik_);

    // The watch has to exist before the first ciz, which reads its state; later changes of the
    // data redraw by the signal.
    ic_->izleme = pzmOperasyonProvider(oturum_).izle(kanal_.kod);
    connect(&ic_->izleme.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    ciz();
}

// Defined here and not in the class because unique_ptr needs the full type of Ic to delete it.
PzmBekleyenIsler::~PzmBekleyenIsler() = default;

PzmIzinler PzmBekleyenIsler::izinler() const {
    const auto &d = ic_->izleme.durum();
    // Rights that came with the operation data replace those given at construction, which serve
    // until such a reply is there.
    return d.deger && d.deger->izinler ? *d.deger->izinler : izinler_;
}

QList<PzmSiparisSatiri> PzmBekleyenIsler::seciliSatirlar() const {
    // Worked out afresh from the current data. A selected number whose row has left both lists
    // stays in secim_ but is neither counted nor acted on, and it counts again if the row comes
    // back.
    QList<PzmSiparisSatiri> l;
    const auto &d = ic_->izleme.durum();
    if (!d.deger)
        return l;
    for (const QList<PzmSiparisSatiri> *liste : {&d.deger->yeniHazir, &d.deger->kargoda})
        for (const PzmSiparisSatiri &s : *liste)
            if (secim_.contains(s.siparisNo))
                l << s;
    return l;
}

void PzmBekleyenIsler::degistir(const QString &no) {
    // remove reports whether the number was there, so a number that was selected is now cleared
    // and any other is added.
    if (!secim_.remove(no))
        secim_.insert(no);
    ciz();
}

void PzmBekleyenIsler::sec(const QList<QString> &nolar, bool secili) {
    // Changes the whole group first and draws once, instead of a redraw for each number.
    for (const QString &no : nolar)
        if (secili)
            secim_.insert(no);
        else
            secim_.remove(no);
    ciz();
}

void PzmBekleyenIsler::temizle() {
    secim_.clear();
    ciz();
}

QCoro::Task<> PzmBekleyenIsler::topluIslemeAl() {
    // Takes only rows that allow this step, as the selection may also hold orders that are past
    // it. These are the rows the button counts.
    QList<QString> adaylar;
    for (const PzmSiparisSatiri &s : seciliSatirlar())
        if (s.aksiyonlar.islemeAl.acik)
            adaylar << s.siparisNo;
    // Checked again here because the method can be called other than through the enabled button.
    if (!pzmBekleyenIslemeAlNedeni(kanal_, izinler().siparisDuzenle, adaylar.size()).isEmpty())
        co_return;
    QPointer<PzmBekleyenIsler> ben(this);
    auto gorev = a_.islemeAl(adaylar, kanal_.eylemler.azami);
    // The widget can be destroyed during the wait, so from here on members are reached through
    // ben, and only after it has been tested. A run that ends without a result leaves the
    // selection as it was.
    const std::optional<PzmIslemeAlSonucu> sonuc = co_await std::move(gorev);
    if (!ben || !sonuc)
        co_return;
    // Only the orders that went through leave the selection; the failed ones stay ticked and can
    // be tried again.
    for (const QString &no : sonuc->islenen)
        ben->secim_.remove(no);
    ben->ciz();
}

QCoro::Task<> PzmBekleyenIsler::topluEtiket() {
    if (!pzmBekleyenEtiketNedeni(kanal_, izinler().siparisDuzenle).isEmpty())
        co_return;
    QList<QString> nolar;
    // Here it is the row's own label permission that counts, so this set can differ from the
    // candidates for processing.
    for (const PzmSiparisSatiri &s : seciliSatirlar())
        if (s.aksiyonlar.etiket.acik)
            nolar << s.siparisNo;
    if (nolar.isEmpty())
        co_return;
    auto gorev = a_.etiketBas(nolar);
    // Nothing of the widget is used after the wait, so no guarded pointer is needed. The selection
    // is kept.
    co_await std::move(gorev);
}

QCoro::Task<> PzmBekleyenIsler::satirEylemi(QString anahtar, PzmSiparisSatiri satir) {
    // Both arguments come by value: the row belongs to the list's data, which a refresh can
    // replace while the coroutine waits. The selection plays no part here, and an unknown key does
    // nothing.
    if (anahtar == u"isle") {
        auto gorev = a_.islemeAl({satir.siparisNo}, kanal_.eylemler.azami);
        co_await std::move(gorev);
    } else if (anahtar == u"etiket") {
        auto gorev = a_.etiketBas({satir.siparisNo});
        co_await std::move(gorev);
    }
}

void PzmBekleyenIsler::ciz() {
    const auto &d = ic_->izleme.durum();
    bool tam = false;
    // The status card is built anew at each draw, so the previous one is always cleared first,
    // also when data has arrived.
    bosalt(durumYeri_->layout());
    if (!d.deger) {
        QWidget *kart = nullptr;
        // An error shows once no load is running; during a retry the loading card takes its place.
        if (d.hata && !d.yukleniyor) {
            const PzmHata h = PzmHata::den(d.hata);
            // A missing route or a refusal concerns more than this read, so the card takes the
            // full area and its retry refreshes the hub. Other errors get a small section whose
            // retry repeats this channel's read alone.
            tam = h.rotaYok() || h.kod() == 403;
            QPointer<PzmBekleyenIsler> ben(this);
            if (tam)
                kart = pzmDurumKarti(
                    d.hata,
                    [ben] {
                        if (ben)
                            pzmTazele(ben->oturum_, false);
                    },
                    kanal_.webKoku());
            else
                kart = pzmBolum(QStringLiteral("Bekleyen işler"), Ikon{0xf0ae},
                                pzmDurumKarti(
                                    d.hata,
                                    [ben] {
                                        if (ben)
                                            pzmOperasyonProvider(ben->oturum_).yenile(ben->kanal_.kod);
                                    },
                                    kanal_.webKoku(), true));
        } else {
            kart = pzmBolum(QStringLiteral("Bekleyen işler"), Ikon{0xf0ae},
                            pzmDurumKarti(nullptr, {}, {}, true));
        }
        kart->setObjectName(tam            ? QStringLiteral("pzm-bekleyen-tam-kart")
                            : d.yukleniyor ? QStringLiteral("pzm-bekleyen-yukleniyor")
                                           : QStringLiteral("pzm-bekleyen-durum"));
        durumYeri_->layout()->addWidget(kart);
        durumYeri_->show();
        icerik_->hide();
    } else {
        // Data once received stays on screen: a later failed refresh that still holds a value
        // comes through here, not to the error card.
        durumYeri_->hide();
        icerik_->show();
        const PzmOperasyon &op = *d.deger;
        const PzmIzinler iz = izinler();
        // A closed integration is passed to the lists as a reason, which makes them read-only even
        // for a user who may edit.
        const QString kapali = kanal_.entegrasyonAktif ? QString() : kPzmEntegrasyonKapali;
        yeni_->ayarla({.kanal = kanal_,
                       .izinler = iz,
                       .satirlar = op.yeniHazir,
                       .toplam = op.yeniHazirSayisi,
                       .sinir = op.sinir,
                       .secim = secim_,
                       .kapaliNeden = kapali});
        kargoda_->ayarla({.kanal = kanal_,
                          .izinler = iz,
                          .satirlar = op.kargoda,
                          .toplam = op.kargodaSayisi,
                          .sinir = op.sinir,
                          .secim = secim_,
                          .kapaliNeden = kapali});
        cubuguCiz();
    }
    // Reported only on a change and after the widgets are in their new state, so plain redraws
    // don't reach the listeners.
    if (tam != tamKart_) {
        tamKart_ = tam;
        Q_EMIT tamKartDegisti(tam);
    }
}

void PzmBekleyenIsler::cubuguCiz() {
    const QList<PzmSiparisSatiri> secili = seciliSatirlar();
    // Hidden without selected rows. This goes by the rows found, not by secim_, so a selection
    // whose rows have all left the data hides the bar too.
    cubuk_->setVisible(!secili.isEmpty());
    if (secili.isEmpty())
        return;
    const bool duzenle = izinler().siparisDuzenle;
    qsizetype aday = 0;
    // The two numbers can differ: with 4 rows selected of which 3 can be processed, the bar reads
    // "4 seçili" and the button "Toplu İşleme Al (3)". At 0 the button is disabled and gives the
    // reason.
    for (const PzmSiparisSatiri &s : secili)
        aday += s.aksiyonlar.islemeAl.acik ? 1 : 0;
    seciliSayi_->setText(QString::number(secili.size()) + QStringLiteral(" seçili"));
    isle_->setEtiket(QStringLiteral("Toplu İşleme Al (%1)").arg(aday));
    // Only a disabled button shows a hover text: its reason.
    const QString isleNeden = pzmBekleyenIslemeAlNedeni(kanal_, duzenle, aday);
    isle_->setEnabled(isleNeden.isEmpty());
    isle_->setToolTip(isleNeden);
    // Depends on the integration and the right alone, so the button can be enabled although no
    // selected row allows a label; topluEtiket then ends without printing.
    const QString etiketNeden = pzmBekleyenEtiketNedeni(kanal_, duzenle);
    etiket_->setEnabled(etiketNeden.isEmpty());
    etiket_->setToolTip(etiketNeden);
}

} // namespace tarvix
