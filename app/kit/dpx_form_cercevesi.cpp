#include "app/kit/dpx_form_cercevesi.h"

#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_alt_cubugu.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include <QBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <iterator>

namespace tarvix {

DpxFormCercevesi::DpxFormCercevesi(Ayar ayar, QWidget *ust)
    : QWidget(ust), ayar_(std::move(ayar)), durum_(new DpxFormDurumu(this)) {
    setObjectName(ayar_.ad);
    // The save row spans the page; everything above it keeps the page's margins.
    auto *dis = dpxDikeyDuzen(this, 0);
    kok_ = dpxDikeyDuzen(nullptr, 12, ayar_.kartIcinde ? QMargins() : QMargins(20, 16, 20, 0));
    dis->addLayout(kok_, 1);

    auto *seritGovdesi = new QWidget;
    auto *sd = dpxDikeyDuzen(seritGovdesi, -1, {8, 4, 8, 0});
    const QPointer<DpxFormCercevesi> ben(this);
    sekmeSeridi_ = new DpxSekmeSeridi(
        {}, 0,
        [ben](int s) {
            if (ben)
                ben->sayfaSec(s);
        },
        seritGovdesi);
    sekmeSeridi_->setObjectName(ayar_.ad + QStringLiteral("-sekmeler"));
    sd->addWidget(sekmeSeridi_);
    serit_ = new DpxKart(seritGovdesi);
    serit_->setObjectName(ayar_.ad + QStringLiteral("-serit"));
    serit_->hide();
    kok_->addWidget(serit_);

    notYeri_ = new QWidget(this);
    new QVBoxLayout(notYeri_);
    notYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    notYeri_->hide();
    kok_->addWidget(notYeri_);

    if (ayar_.kartIcinde) {
        govde_ = new QWidget(this);
        govde_->setObjectName(ayar_.ad + QStringLiteral("-govde"));
        sayfaDizisi_ = dpxDikeyDuzen(govde_, -1, {14, 10, 14, 14});
        kok_->addWidget(govde_);
    } else {
        kaydirma_ = dpxDikeyKaydirma(this);
        kaydirma_->setObjectName(ayar_.ad + QStringLiteral("-govde"));
        kaydirma_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        auto *icerik = new QWidget;
        icerik->setObjectName(QStringLiteral("icerik"));
        auto *icDizi = dpxDikeyDuzen(icerik, -1, {0, 0, 0, 16});
        auto *kartGovdesi = new QWidget;
        sayfaDizisi_ = new QVBoxLayout(kartGovdesi);
        if (ayar_.kartsiz) {
            sayfaDizisi_->setContentsMargins(0, 0, 0, 0);
            icDizi->addWidget(kartGovdesi);
        } else {
            sayfaDizisi_->setContentsMargins(22, 20, 22, 22);
            icDizi->addWidget(new DpxKart(kartGovdesi));
        }
        icDizi->addStretch(1);
        kaydirma_->setWidget(icerik);
        kok_->addWidget(kaydirma_, 1);
        govde_ = kaydirma_;
    }

    alt_ = new DpxFormAltCubugu({.kaydetEtiketi = ayar_.kaydetEtiketi, .ad = ayar_.ad},
                                {.sayfaSec =
                                     [ben](int s) {
                                         if (ben)
                                             ben->sayfaSec(s);
                                     },
                                 .vazgec =
                                     [ben] {
                                         if (ben)
                                             ben->vazgecIste();
                                     },
                                 .kaydet =
                                     [ben] {
                                         if (ben)
                                             Q_EMIT ben->kaydetIstendi();
                                     }},
                                this);
    dis->addWidget(alt_);

    // Ctrl+S saves and Esc leaves wherever the focus is in the form.
    durum_->tuslariKur(this, {.esc = ayar_.escVazgecer});
    connect(durum_, &DpxFormDurumu::kaydetIstendi, this, &DpxFormCercevesi::kaydetIstendi);
    connect(durum_, &DpxFormDurumu::escBasildi, this, &DpxFormCercevesi::vazgecIste);
    connect(durum_, &DpxFormDurumu::kirliDegisti, this, [this](bool kirli) {
        alt_->kirliAyarla(kirli);
        Q_EMIT kirliDegisti(kirli);
    });
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, &DpxFormCercevesi::altiCiz);
    connect(durum_, &DpxFormDurumu::sonucDegisti, this, &DpxFormCercevesi::altiCiz);
    connect(durum_, &DpxFormDurumu::alanHatalariDegisti, this, &DpxFormCercevesi::hatalariSay);
    // The hold of an open write covers the pages and the notes (where a page's band may stand).
    durum_->govdeAyarla(this, [this] { return sayfalar_ + notListesi_; });
}

DpxFormCercevesi::~DpxFormCercevesi() = default;

bool DpxFormCercevesi::event(QEvent *olay) {
    // Polished once, just before it first shows: the headline and the pages are there by then.
    if (olay->type() == QEvent::Polish && siralanacak_)
        okumaSirasi();
    return QWidget::event(olay);
}

void DpxFormCercevesi::okumaSirasi() {
    siralanacak_ = false;
    // A widget joins the end of its window's focus chain when it is made or given a parent, so
    // the headline and the pages, made after the frame's own parts, would come after the save
    // row. Before the frame first shows, the focus stops of each part are chained in the order
    // they are read: Tab walks the headline, the tabs, the notes, the page, the save row; within
    // a part the order stays as it was made. Only the chain's links change: giving the parts
    // their parent again did the same, but made every page polish its style sheets and measure
    // its texts twice more (most of a large form's opening).
    QWidget *const parcalar[] = {baslik_, serit_, notYeri_, govde_, alt_};
    QList<QWidget *> gruplar[std::size(parcalar)];
    QWidget *pencere = window();
    for (QWidget *w = pencere->nextInFocusChain(); w && w != pencere; w = w->nextInFocusChain()) {
        if (w->focusPolicy() == Qt::NoFocus || !isAncestorOf(w))
            continue;
        for (std::size_t i = 0; i < std::size(parcalar); ++i)
            if (parcalar[i] && (parcalar[i] == w || parcalar[i]->isAncestorOf(w))) {
                gruplar[i].append(w);
                break;
            }
    }
    // setTabOrder leaves a widget where it is when the stop before it is already the one it
    // should follow; looking back from the start of the chain it passes the window and comes round
    // to the end, so a window that takes no focus would leave the first stop after it in front
    // (the save row before the headline). For the moment the window counts as a stop.
    const Qt::FocusPolicy pencereOdagi = pencere->focusPolicy();
    const bool pencereDurak = pencereOdagi == Qt::NoFocus && !pencere->focusProxy();
    if (pencereDurak)
        pencere->setFocusPolicy(Qt::TabFocus);
    QWidget *onceki = nullptr;
    for (const QList<QWidget *> &grup : gruplar)
        for (QWidget *w : grup) {
            if (onceki)
                QWidget::setTabOrder(onceki, w);
            onceki = w;
        }
    if (pencereDurak)
        pencere->setFocusPolicy(pencereOdagi);
}

void DpxFormCercevesi::basligiAyarla(DpxModulBaslik::Ayar ayar) {
    auto *b = new DpxModulBaslik(std::move(ayar), this);
    b->setObjectName(ayar_.ad + QStringLiteral("-baslik"));
    if (baslik_) {
        delete kok_->replaceWidget(baslik_, b); // the layout hands back the old item: ours to delete
        baslik_->deleteLater();
    } else {
        kok_->insertWidget(0, b);
    }
    baslik_ = b;
    siralanacak_ = true;
}

void DpxFormCercevesi::gezinmeKoy(QWidget *gezinme, bool yanda) {
    if (!kaydirma_ || !gezinme)
        return;
    if (!gezinmeDizisi_) {
        // The scroll box and the navigation share a holder that takes the scroll box's place.
        auto *kap = new QWidget(this);
        gezinmeDizisi_ = new QBoxLayout(QBoxLayout::LeftToRight, kap);
        gezinmeDizisi_->setContentsMargins(0, 0, 0, 0);
        gezinmeDizisi_->setSpacing(16);
        delete kok_->replaceWidget(kaydirma_, kap); // the layout hands back the old item: ours to delete
        kok_->setStretchFactor(kap, 1);
        gezinmeDizisi_->addWidget(kaydirma_, 1);
        govde_ = kap;
        siralanacak_ = true;
    }
    if (gezinme != gezinme_) {
        if (gezinme_) {
            gezinmeDizisi_->removeWidget(gezinme_);
            gezinme_->hide();
            gezinme_->deleteLater();
        }
        gezinme_ = gezinme;
        gezinmeDizisi_->insertWidget(0, gezinme, 0);
        siralanacak_ = true;
    }
    gezinmeDizisi_->setDirection(yanda ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    gezinmeDizisi_->setSpacing(yanda ? 16 : 10);
    // A column stands at the top beside the page; a strip spans the width over it.
    gezinmeDizisi_->setAlignment(gezinme_, yanda ? Qt::AlignTop : Qt::Alignment());
}

void DpxFormCercevesi::notlariAyarla(QList<QWidget *> notlar) {
    for (QWidget *w : notListesi_) {
        w->hide();
        w->deleteLater();
    }
    notListesi_ = std::move(notlar);
    for (QWidget *w : notListesi_)
        notYeri_->layout()->addWidget(w);
    notYeri_->setVisible(!notListesi_.isEmpty());
    durum_->bantlariAra();
}

int DpxFormCercevesi::sayfaEkle(QWidget *sayfa, DpxSekme sekme) {
    sayfalar_.append(sayfa);
    sekmeler_.append(std::move(sekme));
    sayfaDizisi_->addWidget(sayfa);
    // The selected page is shown only when the frame is on view already (or the page was hidden
    // by hand): one shown in a frame not yet on view is polished and laid out at once at a size
    // of its own, and again at the frame's when it shows. Otherwise it shows with the frame.
    if (sayfalar_.size() - 1 != sayfa_)
        sayfa->hide();
    else if (sayfa->isHidden())
        sayfa->show();
    sayfa->setEnabled(!saltOkunur());
    alt_->sayfaSayisiAyarla(sayfaSayisi());
    seridiCiz();
    altiCiz();
    siralanacak_ = true;
    durum_->bantlariAra();
    return sayfaSayisi() - 1;
}

QList<DpxSekme> DpxFormCercevesi::sekmeler() const {
    QList<DpxSekme> l = sekmeler_;
    for (int i = 0; i < l.size(); ++i)
        l[i].hataSayisi += alanHataSayisi_.value(i);
    return l;
}

void DpxFormCercevesi::sekmeleriAyarla(QList<DpxSekme> sekmeler) {
    sekmeler_ = std::move(sekmeler);
    seridiCiz();
}

void DpxFormCercevesi::seridiCiz() {
    const QList<DpxSekme> l = sekmeler();
    if (sekmeSeridi_->sekmeler().size() != l.size()) {
        // Another count of tabs: a strip of its own (its buttons follow the tabs).
        QWidget *govde = sekmeSeridi_->parentWidget();
        auto *yeni = new DpxSekmeSeridi(
            l, sayfa_,
            [ben = QPointer<DpxFormCercevesi>(this)](int s) {
                if (ben)
                    ben->sayfaSec(s);
            },
            govde);
        yeni->setObjectName(sekmeSeridi_->objectName());
        delete govde->layout()->replaceWidget(sekmeSeridi_, yeni);
        sekmeSeridi_->hide();
        sekmeSeridi_->deleteLater();
        sekmeSeridi_ = yeni;
    } else {
        sekmeSeridi_->sekmeleriAyarla(l);
        sekmeSeridi_->seciliAyarla(sayfa_);
    }
    serit_->setVisible(l.size() > 1);
}

void DpxFormCercevesi::altiCiz() {
    alt_->ayarla(mesgul(), sonuc(), sayfa_);
}

void DpxFormCercevesi::sayfaSec(int sayfa) {
    const int yeni = sayfa >= 0 && sayfa < sayfalar_.size() ? sayfa : 0;
    const bool degisti = yeni != sayfa_;
    // An owner that hands its whole state back after every change: the same page redraws nothing.
    if (!degisti && sayfalar_.value(sayfa_) && !sayfalar_[sayfa_]->isHidden())
        return;
    sayfa_ = yeni;
    for (int i = 0; i < sayfalar_.size(); ++i)
        sayfalar_[i]->setVisible(i == sayfa_);
    sekmeSeridi_->seciliAyarla(sayfa_);
    altiCiz();
    if (degisti) {
        if (kaydirma_)
            kaydirma_->verticalScrollBar()->setValue(0);
        Q_EMIT sayfaSecildi(sayfa_);
    }
}

void DpxFormCercevesi::kirliAyarla(bool kirli) {
    durum_->kirliAyarla(kirli);
}

void DpxFormCercevesi::mesgulAyarla(bool mesgul) {
    durum_->mesgulAyarla(mesgul);
}

void DpxFormCercevesi::sonucAyarla(const std::optional<QString> &sonuc) {
    durum_->sonucAyarla(sonuc);
}

bool DpxFormCercevesi::kapatilabilir() {
    const QPointer<DpxFormCercevesi> ben(this);
    return durum_->ayrilmaIzni([ben] {
        if (ben)
            Q_EMIT ben->vazgecildi();
    });
}

void DpxFormCercevesi::vazgecIste() {
    if (kapatilabilir())
        Q_EMIT vazgecildi();
}

void DpxFormCercevesi::saltOkunurAyarla(bool saltOkunur) {
    durum_->saltOkunurAyarla(saltOkunur);
    for (QWidget *s : sayfalar_)
        s->setEnabled(!saltOkunur);
    alt_->saltOkunurAyarla(saltOkunur);
    if (ayar_.kartIcinde)
        alt_->setVisible(!saltOkunur);
}

void DpxFormCercevesi::alanKaydet(const QString &anahtar, QWidget *alan,
                                  std::function<void(const std::optional<QString> &)> goster) {
    durum_->alanKaydet(anahtar, alan, std::move(goster));
}

void DpxFormCercevesi::alanKaydet(const QString &anahtar, DpxAlan *alan) {
    durum_->alanKaydet(anahtar, alan);
}

int DpxFormCercevesi::sayfaOf(const QWidget *w) const {
    for (int i = 0; i < sayfalar_.size(); ++i)
        if (w && (sayfalar_[i] == w || sayfalar_[i]->isAncestorOf(w)))
            return i;
    return -1;
}

QList<std::pair<QString, QString>>
DpxFormCercevesi::alanHatalariAyarla(const QList<std::pair<QString, QString>> &hatalar) {
    return durum_->alanHatalariAyarla(hatalar);
}

void DpxFormCercevesi::hatalariSay(const QList<QWidget *> &hatalilar) {
    alanHataSayisi_.clear();
    int ilkSayfa = -1;
    for (const QWidget *alan : hatalilar) {
        const int s = sayfaOf(alan);
        if (s < 0)
            continue;
        ++alanHataSayisi_[s];
        if (ilkSayfa < 0 || s < ilkSayfa)
            ilkSayfa = s;
    }
    seridiCiz();
    if (ilkSayfa >= 0)
        sayfaSec(ilkSayfa);
}

} // namespace tarvix
