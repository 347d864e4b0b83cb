/*
 * Builds the window in which a cafe product is created or edited, and hands the result back as a
 * draft; nothing is written to the server by the save button itself. The text and the choices live
 * in form_, and the widgets are throwaway views of it: a change goes into form_ first, then the
 * parts that show it are built again by govdeKur (one tab page), sekmeleriKur (strip and subtitle)
 * or altKur (footer). Callers enter through kafeUrunDuzenleAc, which waits for the dialog and
 * returns the draft or nothing. A leave guard compares the current draft with the one taken at
 * opening before the window may close.
 */
#include "app/ekranlar/kafe/kafe_urun_duzenle.h"

#include "app/ekranlar/kafe/kafe_menu_ikonlari.h"
#include "app/ekranlar/kafe/kafe_menu_parcalari.h"
#include "app/ekranlar/kafe/kafe_pos_urun.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"

#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// 5 242 880 bytes. The hint text in gorselSekmesi says 5 MB in words, so the two have to be
// changed together.
constexpr qint64 kGorselSiniri = 5 * 1024 * 1024; // the limit the picture tab names

// A tab of the strip: icon and caption, the accent colour and a 2.5 px underline when selected,
// a neutral count badge and a red dot while a check failed on it.
class SekmeDugmesi : public QAbstractButton {
public:
    // Selection, count and error mark are fixed for the button's life. The strip shows a new state
    // by building new buttons, not by updating these.
    SekmeDugmesi(QString etiket, Ikon simge, bool secili, int sayi, bool hata, std::function<void()> eylem)
        : etiket_(std::move(etiket)), simge_(simge), secili_(secili), sayi_(sayi), hata_(hata) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(44);
        connect(this, &QAbstractButton::clicked, this, std::move(eylem));
    }
    // Has to add up the same pieces as paintEvent. With a caption 60 px wide: 16 margin + 18 icon
    // + 6 gap + 60 + 16 margin = 116; a badge adds 26 (20 and a gap of 6) and the dot 12, so both
    // together give 154.
    QSize sizeHint() const override {
        const QFontMetrics fm(dpxYazi(13, QFont::Bold));
        int w = 16 + 18 + 6 + fm.horizontalAdvance(etiket_) + 16;
        if (sayi_ > 0)
            w += 26;
        if (hata_)
            w += 12;
        return QSize(w, 44);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor renk = kfRenk(secili_        ? KfPalet::marka
                                   : underMouse() ? KfPalet::murekkep
                                                  : KfPalet::soluk);
        // x walks from left to right and each part moves it past itself. For a caption of 60 px
        // the text starts at 40, the badge at 106 and the dot at 132, or at 106 when there is no
        // badge.
        qreal x = 16;
        ikonCiz(p, QRectF(x, 0, 18, height()), simge_, 13, renk);
        x += 24;
        const QFont f = dpxYazi(13, QFont::Bold);
        p.setFont(f);
        p.setPen(renk);
        const int genis = QFontMetrics(f).horizontalAdvance(etiket_);
        // The text box is 2 px wider than the measured caption, so a fraction lost in the
        // whole-number width does not cut the last letter.
        p.drawText(QRectF(x, 0, genis + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
        x += genis + 6;
        if (sayi_ > 0) {
            // Centred in the height: at 44 px it runs from 13 to 31. The corner radius of 9 is
            // half of its 18 px height, which makes the short sides round.
            const QRectF rozet(x, height() / 2.0 - 9, 20, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(kfRenk(KfPalet::yumusak));
            p.drawRoundedRect(rozet, 9, 9);
            p.setPen(kfRenk(KfPalet::soluk));
            p.setFont(dpxYazi(11, QFont::Bold));
            p.drawText(rozet, Qt::AlignCenter, QString::number(sayi_));
            x += 26;
        }
        if (hata_) {
            p.setPen(Qt::NoPen);
            p.setBrush(kfRenk(KfPalet::tehlike));
            p.drawEllipse(QRectF(x, height() / 2.0 - 4, 8, 8));
        }
        if (secili_) {
            p.setPen(Qt::NoPen);
            p.setBrush(kfRenk(KfPalet::marka));
            // Sits on the bottom edge, from 41.5 to 44 in a 44 px button, and stays 8 px away from
            // both sides.
            p.drawRect(QRectF(8, height() - 2.5, width() - 16, 2.5));
        }
    }

private:
    QString etiket_;
    Ikon simge_;
    bool secili_;
    int sayi_;
    bool hata_;
};

Ikon sekmeIkonu(KafeUrunSekmesi s) {
    switch (s) {
    case KafeUrunSekmesi::secenek:
        return menu::kAyar;
    case KafeUrunSekmesi::recete:
        return menu::kKutu;
    case KafeUrunSekmesi::gorsel:
        return menu::kGorsel;
    // The general tab leaves the switch and takes the icon after it, which also gives the function
    // a result for a value outside the enum.
    case KafeUrunSekmesi::genel:
        break;
    }
    return menu::kEtiket;
}

// The label comes back without a parent; the layout it is added to takes it over.
QLabel *aciklamaEtiketi(const QString &metin) {
    return kfEtiket(metin, dpxYazi(12.5), KfPalet::soluk);
}

// Each number is the stretch of its widget: 3 and 2 share the free width 3:2, while 0 beside a
// stretched neighbour keeps its own size. The top alignment keeps fields in line when one of them
// has a help text below and is taller.
QWidget *yatay(QList<std::pair<QWidget *, int>> parcalar, int aralik = 16) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, aralik);
    for (const auto &[parca, pay] : parcalar)
        d->addWidget(parca, pay, Qt::AlignTop);
    return w;
}

} // namespace

// form_ is opened from the member menu_, not from the parameter, whose content has been moved away
// by then. Members are initialised in the order of their declaration, so menu_ has to be declared
// before form_. The body then lays out header, strip, pages and footer as empty containers and
// fills them once the form is ready.
KafeUrunDuzenlePenceresi::KafeUrunDuzenlePenceresi(Ortam ortam, KafeMenu menu, std::optional<KafeUrun> urun,
                                                   qint64 kategoriId, QWidget *ust)
    : QWidget(ust), ortam_(std::move(ortam)), menu_(std::move(menu)),
      form_(KafeUrunFormu::ac(menu_, urun, kategoriId)) {
    setObjectName(QStringLiteral("kafe-urun-penceresi"));
    auto *dizi = dpxDikeyDuzen(this, 0);

    // Header.
    auto *baslik = new QWidget;
    auto *b = dpxYatayDuzen(baslik, 12, {24, 20, 16, 12});
    auto *kare = new QLabel;
    kare->setFixedSize(40, 40);
    kare->setAlignment(Qt::AlignCenter);
    kare->setFont(ikonYaziTipi(IkonStili::Dolu, 16));
    kare->setText(ikon((form_.urun ? menu::kKalem : menu::kArti).kod));
    kare->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:12px;")
                            .arg(kfRenk(kfTonMarka.zemin).name(), kfRenk(kfTonMarka.on).name()));
    b->addWidget(kare);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(new KfYazi(form_.urun ? QStringLiteral("Ürünü düzenle") : QStringLiteral("Yeni ürün"),
                                  dpxYazi(18, QFont::ExtraBold), kfRenk(KfPalet::murekkep)));
    altBaslik_ = new KfYazi(QString(), dpxYazi(12.5), kfRenk(KfPalet::soluk));
    altBaslik_->setObjectName(QStringLiteral("kafe-urun-alt-baslik"));
    yazilar->addWidget(altBaslik_);
    b->addLayout(yazilar, 1);
    // Callbacks hold this guarded pointer instead of this, because a dialog or a guard may call
    // them after the window is gone.
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    b->addWidget(new KfIkonDugme({.simge = menu::kKapat,
                                  .ipucu = QStringLiteral("Kapat (Esc)"),
                                  .eylem = kfBagli(ben, &KafeUrunDuzenlePenceresi::kapatmayiIste)}),
                 0, Qt::AlignTop);
    dizi->addWidget(baslik);

    auto *sekmeler = new QWidget;
    sekmeDizisi_ = dpxDikeyDuzen(sekmeler, -1, {12, 0, 12, 0});
    dizi->addWidget(sekmeler);
    auto *cizgi = new QWidget;
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(kfRenk(KfPalet::cizgi).name()));
    dizi->addWidget(cizgi);

    // alanlar_ and the stacked pages are filled in the order of kafeUrunSekmeleri. govdeKur and
    // sekmeleriKur later find a tab's page by its index in that list, so the three must stay in
    // step.
    govdeler_ = new QStackedWidget;
    for (KafeUrunSekmesi s : kafeUrunSekmeleri()) {
        auto *alan = dpxDikeyKaydirma();
        alan->setObjectName(QStringLiteral("kafe-urun-govde-") + kafeUrunSekmesiAnahtari(s));
        // The tab bodies on the window's white, not the application's grey.
        QPalette palet = alan->viewport()->palette();
        palet.setColor(QPalette::Window, kfRenk(KfPalet::beyaz));
        alan->viewport()->setPalette(palet);
        alan->viewport()->setAutoFillBackground(true);
        alanlar_ << alan;
        govdeler_->addWidget(alan);
    }
    dizi->addWidget(govdeler_, 1);

    auto *alt = new QWidget;
    altDizi_ = dpxDikeyDuzen(alt, -1, {24, 12, 24, 20});
    dizi->addWidget(alt);

    auto *kisayol = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), this);
    // Ctrl+S works while the focus is in this window or a child of it. The default context would
    // react to the whole top-level window that holds the dialog.
    kisayol->setContext(Qt::WidgetWithChildrenShortcut);
    connect(kisayol, &QShortcut::activated, this, &KafeUrunDuzenlePenceresi::kaydet);

    // The flag is set and the reading started before the pages are built, so the first build
    // already sees that the recipe is on its way. acilistaReceteOku may be true only for an
    // existing product, as its id is taken from form_.urun without a check.
    if (form_.acilistaReceteOku()) {
        form_.receteOkunuyor = true;
        receteOku(form_.urun->id);
    }
    for (KafeUrunSekmesi s : kafeUrunSekmeleri())
        govdeKur(s);
    sekmeleriKur();
    altKur();

    // The form frame's leave guard, asking the draft itself whether it was written into.
    ilk_ = form_.taslak();
    bekci_ = new FormBekcisi(ortam_.oturum, this, this);
    bekci_->metinAyarla(form_.urun ? QStringLiteral("Bu üründe kaydetmediğiniz değişiklikler var.")
                                   : QStringLiteral("Yeni ürünün bilgileri kaydedilmedi."));
    // The guard gets a question and not a value: kirli is worked out at the moment it is asked, so
    // no edit has to report itself to the guard.
    bekci_->kirliIslevAyarla([ben] { return ben && ben->kirli(); });
    bekci_->ayrilinca([ben] {
        if (ben)
            dpxDiyalogKapat(ben);
    });
}

KafeUrunDuzenlePenceresi::~KafeUrunDuzenlePenceresi() = default;

namespace {

// A draft as the user sees it: the recipe counts only when it was edited (reading it at opening
// changes nothing).
KafeUrunTaslagi karsilastirilan(KafeUrunTaslagi t) {
    if (!t.receteGonder)
        t.recete.clear();
    return t;
}

} // namespace

// Compares contents, not events: a name that is changed and then typed back to the old one leaves
// the window clean again. The cost is two draft copies for each question.
bool KafeUrunDuzenlePenceresi::kirli() const {
    return karsilastirilan(form_.taslak()) != karsilastirilan(ilk_);
}

// Asked on two ways out, by the window's own close and cancel buttons through kapatmayiIste and by
// the dialog through the permission callback set in kafeUrunDuzenleAc. Both must give the same
// answer, so the check is kept here.
bool KafeUrunDuzenlePenceresi::kapatilabilir() {
    return bekci_->kapatmaIzni({});
}

// Closes at once when the guard agrees. When it does not, the window stays open, and the callback
// given to ayrilinca in the constructor is the way by which the guard can still close it.
void KafeUrunDuzenlePenceresi::kapatmayiIste() {
    if (kapatilabilir())
        dpxDiyalogKapat(this);
}

// Leaves 48 px of the usable screen height free, within 320 to 700. A usable height of 1040 gives
// 992 and so 700; 600 gives 552; 300 gives 252 and so 320. Without a screen the height is 700.
QSize KafeUrunDuzenlePenceresi::sizeHint() const {
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const int yukseklik = ekran ? ekran->availableGeometry().height() - 48 : 700;
    return QSize(800, std::clamp(yukseklik, 320, 700));
}

void KafeUrunDuzenlePenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    KfKart::zeminCiz(p, QRectF(rect()));
}

// Rebuilds the strip from form_, sekme_ and the error state and brings the matching page to the
// front. It has to run after a change of the tab, the category, the number of rows or the error,
// since the buttons do not follow these by themselves.
void KafeUrunDuzenlePenceresi::sekmeleriKur() {
    if (altBaslik_) {
        const std::optional<KafeKategori> k = menu_.kategori(form_.kategori);
        QStringList parcalar;
        // The product's name is the one it was opened with, not the text being typed; a new
        // product shows the category alone. A category id that the menu does not know reads
        // "Kategorisiz", like id 0.
        if (form_.urun)
            parcalar << form_.urun->ad;
        parcalar << (k ? k->ad : QStringLiteral("Kategorisiz"));
        altBaslik_->metinAyarla(parcalar.join(QStringLiteral(" · ")));
    }
    kafe::bosalt(sekmeDizisi_);
    auto *satir = new QWidget;
    auto *d = dpxYatayDuzen(satir, 0);
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    for (KafeUrunSekmesi s : kafeUrunSekmeleri()) {
        // Two variants and three options give 5. The recipe is counted only while the stock type
        // is recipe, so lines left in form_ under another type show no badge. With 0 the button
        // draws none.
        int sayi = 0;
        if (s == KafeUrunSekmesi::secenek)
            sayi = int(form_.varyantlar.size() + form_.opsiyonlar.size());
        if (s == KafeUrunSekmesi::recete && form_.stokTipi == KafeStokTipi::recete)
            sayi = int(form_.recete.size());
        // The red dot needs both a pending error and a match with the tab on which the check
        // failed, so at most one tab carries it.
        auto *t = new SekmeDugmesi(kafeUrunSekmesiEtiketi(s), sekmeIkonu(s), s == sekme_, sayi,
                                   hata_ && hataSekmesi_ == s,
                                   kfBagli(ben, &KafeUrunDuzenlePenceresi::sekmeSec, s));
        t->setObjectName(QStringLiteral("kafe-urun-sekme-") + kafeUrunSekmesiAnahtari(s));
        d->addWidget(t);
    }
    d->addStretch(1);
    sekmeDizisi_->addWidget(satir);
    govdeler_->setCurrentIndex(int(kafeUrunSekmeleri().indexOf(sekme_)));
}

// The left side of the footer is either the last failed check or the plain hint. It reads hata_
// when it is built, so a change of the error needs another call.
void KafeUrunDuzenlePenceresi::altKur() {
    kafe::bosalt(altDizi_);
    QWidget *sol = nullptr;
    if (hata_) {
        auto *uyari = kfEtiket(QString(), dpxYazi(13, QFont::DemiBold), KfPalet::tehlike);
        uyari->setText(*hata_);
        // Caps the message at two text lines: with a line spacing of 17 px that is 38 px. A long
        // message therefore cannot push the pages above it together.
        uyari->setMaximumHeight(QFontMetrics(uyari->font()).lineSpacing() * 2 + 4);
        uyari->setObjectName(QStringLiteral("kafe-urun-hata"));
        auto *simge = new QLabel(ikon(menu::kUyari.kod));
        simge->setFont(ikonYaziTipi(IkonStili::Dolu, 13));
        simge->setStyleSheet(QStringLiteral("color:%1;").arg(kfRenk(KfPalet::tehlike).name()));
        sol = yatay({{simge, 0}, {uyari, 1}}, 8);
    } else {
        sol = aciklamaEtiketi(QStringLiteral("Ctrl+S kaydeder · fiyatlar KDV dahil"));
    }
    auto *vazgec = kafe::vazgecDugmesi(this, QStringLiteral("kafe-urun-vazgec"), 44);
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    vazgec->eylemAyarla(kfBagli(ben, &KafeUrunDuzenlePenceresi::kapatmayiIste));
    // The local button has the same name as the save method; the qualified name in its eylem is
    // what picks the method.
    auto *kaydet = new KfDugme({.etiket = QStringLiteral("Kaydet"),
                                .simge = menu::kTamam,
                                .eylem = kfBagli(ben, &KafeUrunDuzenlePenceresi::kaydet)});
    kaydet->setObjectName(QStringLiteral("kafe-urun-kaydet"));
    auto *satir = new QWidget;
    auto *d = dpxYatayDuzen(satir, 8);
    d->addWidget(sol, 1);
    d->addWidget(vazgec);
    d->addWidget(kaydet);
    altDizi_->addWidget(satir);
}

// Changes the strip and the visible page only. The pages keep their widgets, so a half-typed field
// and the scroll position are still there when the user comes back.
void KafeUrunDuzenlePenceresi::sekmeSec(KafeUrunSekmesi sekme) {
    sekme_ = sekme;
    sekmeleriKur();
}

// Replaces the content of one tab with a fresh page made from form_. Input that has not reached
// form_ by then is lost, which is why the fields write there on each change.
void KafeUrunDuzenlePenceresi::govdeKur(KafeUrunSekmesi sekme) {
    QScrollArea *alan = alanlar_.at(kafeUrunSekmeleri().indexOf(sekme));
    // Read before the old page is taken out, because the bar's range changes with the content.
    const int kaydirma = alan->verticalScrollBar()->value();
    QWidget *icerik = nullptr;
    switch (sekme) {
    case KafeUrunSekmesi::genel:
        icerik = genel();
        break;
    case KafeUrunSekmesi::secenek:
        icerik = secenekler();
        break;
    case KafeUrunSekmesi::recete:
        icerik = stokSekmesi();
        break;
    case KafeUrunSekmesi::gorsel:
        icerik = gorselSekmesi();
        break;
    }
    auto *kap = new QWidget;
    kap->setObjectName(QStringLiteral("kafe-urun-icerik-") + kafeUrunSekmesiAnahtari(sekme));
    QPalette palet = kap->palette();
    palet.setColor(QPalette::Window, kfRenk(KfPalet::beyaz));
    kap->setPalette(palet);
    kap->setAutoFillBackground(true);
    auto *d = dpxDikeyDuzen(kap, -1, {24, 24, 24, 24});
    d->addWidget(icerik);
    d->addStretch(1);
    // Taking the old page out first matters: setWidget would delete a page that is still inside at
    // once, in the middle of a click coming from one of its own buttons.
    if (QWidget *eski = alan->takeWidget()) {
        eski->hide();
        eski->deleteLater(); // it may be the sender of the click that rebuilds it
    }
    alan->setWidget(kap);
    // Keeps the user's place after a rebuild. The bar limits the value to its range, so a page
    // that became shorter ends at its bottom.
    alan->verticalScrollBar()->setValue(kaydirma);
}

// Text fields here only store what is typed and do not rebuild the page, since that would replace
// the field under the cursor. The pills and the category list do rebuild it, because a choice
// there changes what has to be drawn.
QWidget *KafeUrunDuzenlePenceresi::genel() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 16);
    QPointer<KafeUrunDuzenlePenceresi> ben(this);

    auto *ad = new KfGirdi({.metin = form_.ad,
                            .ipucu = QStringLiteral("Ör. Türk Kahvesi"),
                            .otomatikOdak = true,
                            .degisti = [ben](const QString &m) {
                                if (ben)
                                    ben->form_.ad = m;
                            }});
    ad->setObjectName(QStringLiteral("kafe-urun-ad"));
    // Id 0 stands for no category and is put in front of the menu's own categories.
    QList<KfSecenek<qint64>> kategoriler{{0, QStringLiteral("Kategorisiz")}};
    for (const KafeKategori &k : menu_.kategoriler)
        kategoriler.append({k.id, k.ad});
    auto *kategori = new KfSecici<qint64>(form_.kategori, kategoriler, [ben](const qint64 &id) {
        if (!ben)
            return;
        // The choice reaches beyond this page: the subtitle in the header names the category, and
        // the preview on the picture tab takes its colour from it. So the strip and both pages are
        // built again.
        ben->form_.kategoriSec(ben->menu_, id);
        ben->sekmeleriKur();
        ben->govdeKur(KafeUrunSekmesi::genel);
        ben->govdeKur(KafeUrunSekmesi::gorsel);
    });
    kategori->setObjectName(QStringLiteral("kafe-urun-kategori"));
    d->addWidget(yatay({{new KfAlan({.baslik = QStringLiteral("Ürün adı"), .alan = ad, .zorunlu = true}), 3},
                        {new KfAlan({.baslik = QStringLiteral("Kategori"), .alan = kategori}), 2}}));

    // Shared by both price fields, as the summary depends on the two together. It does nothing
    // while there is no summary label, so the fields may be made before it.
    const auto fiyatDegisti = [ben] {
        if (ben && ben->fiyatOzeti_) {
            ben->fiyatOzeti_->setText(ben->form_.fiyatOzeti());
            // Whether the price is usable is read from the first word of the summary. If the
            // wording in fiyatOzeti changes, this word must change too, or a good price would be
            // shown in the faint colour. A good price is drawn in the success colour when a
            // discount applies, else in the ink colour.
            const bool gecerli = ben->form_.fiyatOzeti().startsWith(QStringLiteral("Adisyona"));
            ben->fiyatOzeti_->setStyleSheet(
                QStringLiteral("color:%1;")
                    .arg(kfRenk(!gecerli                        ? KfPalet::silik
                                : ben->form_.indirimUygulanir() ? KfPalet::basari
                                                                : KfPalet::murekkep)
                             .name()));
        }
    };
    auto *fiyat = new KfGirdi({.metin = form_.fiyat,
                               .ipucu = QStringLiteral("0,00"),
                               .sayisal = true,
                               .degisti =
                                   [ben, fiyatDegisti](const QString &m) {
                                       if (!ben)
                                           return;
                                       // Stored before the summary is refreshed, since fiyatOzeti
                                       // reads the form. The text is kept exactly as typed.
                                       ben->form_.fiyat = m;
                                       fiyatDegisti();
                                   },
                               .sonEk = QStringLiteral("₺")});
    fiyat->setObjectName(QStringLiteral("kafe-urun-fiyat"));
    auto *indirimli = new KfGirdi({.metin = form_.indirimli,
                                   .ipucu = QStringLiteral("Boş = indirim yok"),
                                   .sayisal = true,
                                   .degisti =
                                       [ben, fiyatDegisti](const QString &m) {
                                           if (!ben)
                                               return;
                                           ben->form_.indirimli = m;
                                           fiyatDegisti();
                                       },
                                   .sonEk = QStringLiteral("₺")});
    indirimli->setObjectName(QStringLiteral("kafe-urun-indirimli"));
    d->addWidget(yatay(
        {{new KfAlan({.baslik = QStringLiteral("Fiyat (KDV dahil)"), .alan = fiyat, .zorunlu = true}), 1},
         {new KfAlan({.baslik = QStringLiteral("İndirimli fiyat"), .alan = indirimli}), 1}}));
    fiyatOzeti_ = new QLabel;
    fiyatOzeti_->setObjectName(QStringLiteral("kafe-urun-fiyat-ozeti"));
    fiyatOzeti_->setFont(dpxYazi(12.5, QFont::DemiBold));
    d->addWidget(fiyatOzeti_);
    // Fills the new label for the values the page starts with; otherwise it would stay empty until
    // the first key press.
    fiyatDegisti();

    QList<KfSecenek<double>> oranlar;
    for (double o : {0.0, 1.0, 10.0, 20.0})
        oranlar.append({o, QStringLiteral("%") + ksMiktar(o)});
    // A product stored with another rate gets a pill of its own, so that its rate is visible and
    // selected. With 8 there are five pills; once 10 is chosen, form_.kdv is 10 at the rebuild and
    // the pill for 8 is gone.
    if (form_.kdv != 0 && form_.kdv != 1 && form_.kdv != 10 && form_.kdv != 20)
        oranlar.append({form_.kdv, QStringLiteral("%") + ksMiktar(form_.kdv)});
    auto *kdv = new KfSecimHaplari<double>(form_.kdv, oranlar, [ben](const double &o) {
        if (!ben)
            return;
        // The value has to be in the form before the rebuild, which reads the selected pill from
        // there.
        ben->form_.kdv = o;
        ben->govdeKur(KafeUrunSekmesi::genel);
    });
    kdv->setObjectName(QStringLiteral("kafe-urun-kdv"));
    d->addWidget(new KfAlan({.baslik = QStringLiteral("KDV oranı"), .alan = kdv}));

    const QList<KfSecenek<KafeIstasyon>> istasyonlar{{KafeIstasyon::mutfak, QStringLiteral("Mutfak")},
                                                     {KafeIstasyon::bar, QStringLiteral("Bar")},
                                                     {KafeIstasyon::servis, QStringLiteral("Servis")},
                                                     {KafeIstasyon::kasa, QStringLiteral("Kasa")}};
    auto *istasyon = new KfSecimHaplari<KafeIstasyon>(
        form_.istasyon, istasyonlar,
        [ben](const KafeIstasyon &i) {
            if (!ben)
                return;
            ben->form_.istasyon = i;
            ben->govdeKur(KafeUrunSekmesi::genel);
        },
        QStringLiteral("kafe-urun-istasyon"),
        [](const KafeIstasyon &i) -> std::optional<QString> { return kafeIstasyonKelimesi(i); });
    istasyon->setObjectName(QStringLiteral("kafe-urun-istasyon"));
    d->addWidget(new KfAlan(
        {.baslik = QStringLiteral("Hazırlık istasyonu"),
         .alan = istasyon,
         .yardim =
             QStringLiteral("Mutfak/Bar fişi bu istasyona düşer; Servis ve Kasa ürünleri mutfağa gitmez.")}));

    auto *aciklama = new KfGirdi({.metin = form_.aciklama,
                                  .ipucu = QStringLiteral("Ör. Közde pişmiş, bol köpüklü"),
                                  .degisti =
                                      [ben](const QString &m) {
                                          if (ben)
                                              ben->form_.aciklama = m;
                                      },
                                  .satir = 3,
                                  .enAzSatir = 3});
    aciklama->setObjectName(QStringLiteral("kafe-urun-aciklama"));
    d->addWidget(new KfAlan({.baslik = QStringLiteral("Açıklama"),
                             .alan = aciklama,
                             .yardim = QStringLiteral("QR menüde ürün adının altında görünür.")}));
    return w;
}

// One loop makes both blocks, the variants first (false) and the options after them (true), each
// with heading, add button, explanation and table. A change in here therefore affects both kinds.
QWidget *KafeUrunDuzenlePenceresi::secenekler() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    for (const bool opsiyon : {false, true}) {
        auto *ekle =
            new KfDugme({.etiket = opsiyon ? QStringLiteral("Opsiyon ekle") : QStringLiteral("Varyant ekle"),
                         .simge = menu::kArti,
                         .eylem =
                             [ben, opsiyon] {
                                 if (!ben)
                                     return;
                                 // The new row goes to the end with its group already filled in,
                                 // so a row for the usual group needs only a name and a price. The
                                 // page is rebuilt to show it and the strip to raise its count.
                                 KafeSecenekSatiri s;
                                 s.grup = opsiyon ? QStringLiteral("Ekstralar") : QStringLiteral("Boy");
                                 (opsiyon ? ben->form_.opsiyonlar : ben->form_.varyantlar) << s;
                                 ben->govdeKur(KafeUrunSekmesi::secenek);
                                 ben->sekmeleriKur();
                             },
                         .tur = KfDugmeTuru::ikincil});
        ekle->setObjectName(opsiyon ? QStringLiteral("kafe-urun-opsiyon-ekle")
                                    : QStringLiteral("kafe-urun-varyant-ekle"));
        d->addWidget(new KfBolumBasligi({.baslik = opsiyon ? QStringLiteral("Opsiyonlar (ekstralar)")
                                                           : QStringLiteral("Varyantlar (tek seçim)"),
                                         .sondakiler = {ekle}}));
        d->addWidget(aciklamaEtiketi(
            opsiyon
                ? QStringLiteral("Birden çok seçilebilir; \"en çok\" grubun seçim sınırıdır (ör. Ekstralar: "
                                 "Peynir +10 ₺).")
                : QStringLiteral("Gruptan yalnız biri seçilir; fiyat farkı ürün fiyatına eklenir (ör. Boy: "
                                 "Küçük / Büyük +10 ₺).")));
        d->addWidget(satirTablosu(opsiyon));
        d->addSpacing(12);
    }
    return w;
}

// Draws the rows of one list as a table. The same code serves variants and options; they differ in
// the fourth column (a default tick or a largest number of choices) and in the stock link, which
// only options show.
QWidget *KafeUrunDuzenlePenceresi::satirTablosu(bool opsiyon) {
    // Refers to the list inside form_ and is good for this build only. The callbacks below do not
    // capture it or a row; they look the list up again through ben.
    QList<KafeSecenekSatiri> &satirlar = opsiyon ? form_.opsiyonlar : form_.varyantlar;
    const QString tur = opsiyon ? QStringLiteral("opsiyon") : QStringLiteral("varyant");
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 6);
    // An empty list gets a dashed box with an example in place of a heading without rows.
    if (satirlar.isEmpty()) {
        auto *bos = aciklamaEtiketi(opsiyon ? QStringLiteral("Opsiyon yok (ör. Ekstralar: Peynir +10 ₺).")
                                            : QStringLiteral("Varyant yok (ör. Boy: Küçük / Büyük)."));
        bos->setContentsMargins(14, 12, 14, 12);
        bos->setStyleSheet(QStringLiteral("border:1px dashed %1;border-radius:12px;color:%2;")
                               .arg(kfRenk(KfPalet::cizgi).name(), kfRenk(KfPalet::soluk).name()));
        d->addWidget(bos);
        return w;
    }
    // Heading and rows go through the same function, which is what keeps the columns in line. It
    // needs exactly seven cells. At 752 px (800 less the page margins) an options table spends 284
    // on fixed cells and 48 on six gaps; the remaining 420 are shared 3:4, 180 for the group and
    // 240 for the name.
    const auto satirDuzeni = [](QHBoxLayout *r, QList<QWidget *> hucreler, bool opsiyonMu) {
        r->setSpacing(8);
        r->addWidget(hucreler.at(0), 3);
        r->addWidget(hucreler.at(1), 4);
        hucreler.at(2)->setFixedWidth(104);
        r->addWidget(hucreler.at(2));
        hucreler.at(3)->setFixedWidth(opsiyonMu ? 72 : 44);
        r->addWidget(hucreler.at(3));
        hucreler.at(4)->setFixedWidth(20);
        r->addWidget(hucreler.at(4));
        hucreler.at(5)->setFixedWidth(44);
        r->addWidget(hucreler.at(5));
        hucreler.at(6)->setFixedWidth(44);
        r->addWidget(hucreler.at(6));
    };
    auto *baslik = new QHBoxLayout;
    satirDuzeni(baslik,
                {new KfTabloBaslik(QStringLiteral("GRUP")), new KfTabloBaslik(QStringLiteral("AD")),
                 new KfTabloBaslik(QStringLiteral("FİYAT FARKI")),
                 opsiyon ? new KfTabloBaslik(QStringLiteral("EN ÇOK"), Qt::AlignCenter,
                                             QStringLiteral("Gruptan en çok kaç seçim"))
                         : new KfTabloBaslik(QStringLiteral("VARS."), Qt::AlignCenter,
                                             QStringLiteral("Varsayılan seçim")),
                 new QWidget, new KfTabloBaslik(QStringLiteral("AKTİF"), Qt::AlignCenter), new QWidget},
                opsiyon);
    d->addLayout(baslik);
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const KafeSecenekSatiri &s = satirlar.at(i);
        // The last part of the row's element keys. A row with a server id of 57 ends in "57"; one
        // without an id uses its position, so the third row ends in "y2". The letter keeps
        // positions apart from ids.
        const QString son = s.id > 0 ? QString::number(s.id) : QStringLiteral("y%1").arg(i);
        // Makes the change handler for one text field of row i: it is given a pointer to the
        // member to write, so group, name, price difference and limit share one body.
        const auto yaz = [ben, opsiyon, i](auto alan) {
            return [ben, opsiyon, i, alan](const QString &m) {
                if (!ben)
                    return;
                QList<KafeSecenekSatiri> &l = opsiyon ? ben->form_.opsiyonlar : ben->form_.varyantlar;
                // A field of a page that has already been replaced can still report a change until
                // it is deleted; its row may no longer exist then, and the write is dropped.
                if (i < l.size())
                    l[i].*alan = m;
            };
        };
        auto *grup =
            new KfGirdi({.metin = s.grup,
                         .ipucu = opsiyon ? QStringLiteral("Grup (Ekstralar)") : QStringLiteral("Grup (Boy)"),
                         .degisti = yaz(&KafeSecenekSatiri::grup)});
        auto *ad = new KfGirdi(
            {.metin = s.ad, .ipucu = QStringLiteral("Ad"), .degisti = yaz(&KafeSecenekSatiri::ad)});
        auto *fark = new KfGirdi({.metin = s.fark,
                                  .ipucu = QStringLiteral("0"),
                                  .sayisal = true,
                                  .degisti = yaz(&KafeSecenekSatiri::fark),
                                  .sonEk = QStringLiteral("₺")});
        QWidget *ucuncu = nullptr;
        if (opsiyon) {
            auto *azami = new KfGirdi({.metin = s.enFazla,
                                       .sayisal = true,
                                       .degisti = yaz(&KafeSecenekSatiri::enFazla),
                                       .hiza = Qt::AlignCenter});
            azami->setToolTip(QStringLiteral("Bu gruptan en çok kaç seçim (1-20; 1 = tek seçim)"));
            azami->setObjectName(QStringLiteral("kafe-opsiyon-azami-") + son);
            ucuncu = azami;
        } else {
            // Takes the place of the limit column for variants. It writes straight to the variants
            // list, as this branch is not built for options.
            auto *vars = new KfOnayKutusu({.deger = s.varsayilan, .degisti = [ben, i](bool v) {
                                               if (!ben || i >= ben->form_.varyantlar.size())
                                                   return;
                                               ben->form_.varyantlar[i].varsayilan = v;
                                               ben->govdeKur(KafeUrunSekmesi::secenek);
                                           }});
            vars->setToolTip(QStringLiteral("Varsayılan"));
            ucuncu = vars;
        }
        auto *bag = new QLabel;
        // The label is added to the row even when it stays empty, so the 20 px column keeps its
        // place. For card 12 with an amount of 20 and the unit g the tooltip reads "Stok bağlı:
        // kart #12 · 20 g (web'de düzenlenir)"; without an amount that middle part is left out.
        if (opsiyon && s.stokKartId > 0) {
            bag->setFont(ikonYaziTipi(IkonStili::Dolu, 11));
            bag->setText(ikon(menu::kBag.kod));
            bag->setStyleSheet(QStringLiteral("color:%1;").arg(kfRenk(kfTonBasari.on).name()));
            QString ipucu = QStringLiteral("Stok bağlı: kart #%1").arg(s.stokKartId);
            if (s.stokMiktar)
                ipucu += QStringLiteral(" · ") + ksMiktar(*s.stokMiktar) + QStringLiteral(" ") + s.stokBirim;
            bag->setToolTip(ipucu + QStringLiteral(" (web'de düzenlenir)"));
            bag->setObjectName(QStringLiteral("kafe-opsiyon-bag-") + son);
        }
        // Switching a row off keeps it in the list and in the count on the strip. The rebuild is
        // there for the look, as the tooltip and the fading of the row are decided while it is
        // built.
        auto *aktif = new KfOnayKutusu({.deger = s.aktif, .degisti = [ben, opsiyon, i](bool v) {
                                            if (!ben)
                                                return;
                                            QList<KafeSecenekSatiri> &l =
                                                opsiyon ? ben->form_.opsiyonlar : ben->form_.varyantlar;
                                            if (i < l.size())
                                                l[i].aktif = v;
                                            ben->govdeKur(KafeUrunSekmesi::secenek);
                                        }});
        aktif->setToolTip(s.aktif ? QStringLiteral("Aktif (POS'ta görünür)")
                                  : QStringLiteral("Pasif (POS'ta görünmez; silinmez)"));
        aktif->setObjectName(QStringLiteral("kafe-") + tur + QStringLiteral("-aktif-") + son);
        // Removing a row moves the later ones up, so the rebuild is needed for more than the
        // picture. After row 1 of three is removed, the old row 2 is row 1; its old handlers would
        // still hold index 2, and the size check would throw their edits away.
        auto *kaldir = new KfIkonDugme(
            {.simge = menu::kCop, .ipucu = QStringLiteral("Kaldır"), .eylem = [ben, opsiyon, i] {
                 if (!ben)
                     return;
                 QList<KafeSecenekSatiri> &l = opsiyon ? ben->form_.opsiyonlar : ben->form_.varyantlar;
                 if (i < l.size())
                     l.removeAt(i);
                 ben->govdeKur(KafeUrunSekmesi::secenek);
                 ben->sekmeleriKur();
             }});
        kaldir->setObjectName(QStringLiteral("kafe-") + tur + QStringLiteral("-kaldir-") + son);
        auto *satir = new QWidget;
        satir->setObjectName(QStringLiteral("kafe-") + tur + QStringLiteral("-satir-") + son);
        auto *r = dpxYatayDuzen(satir);
        satirDuzeni(r, {grup, ad, fark, ucuncu, bag, aktif, kaldir}, opsiyon);
        // Fades the whole row, fields included, but leaves it usable, so an inactive row can still
        // be edited or switched on again. The row widget owns the effect.
        if (!s.aktif) {
            auto *soluk = new QGraphicsOpacityEffect(satir);
            soluk->setOpacity(0.55);
            satir->setGraphicsEffect(soluk);
        }
        d->addWidget(satir);
    }
    return w;
}

// Tells three cases apart: a newly picked picture, the stored one, and none. A new pick wins over
// the stored picture, because that is what saving will send.
QWidget *KafeUrunDuzenlePenceresi::gorselSekmesi() {
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    const bool yeni = !form_.gorseller.isEmpty();
    const bool mevcut = !yeni && form_.urun && !form_.urun->gorsel.isEmpty();
    auto *sol = new QWidget;
    sol->setFixedWidth(168);
    auto *s = dpxDikeyDuzen(sol, 8);
    // Without a picture the tile falls back to the name, and a blank name becomes "?". The colour
    // follows the category in the form, not the stored one.
    auto *resim = new KafeUrunGorseli({.gorsel = mevcut ? form_.urun->gorsel : QString(),
                                       .ad = form_.ad.trimmed().isEmpty() ? QStringLiteral("?") : form_.ad,
                                       .ton = kafeKategoriTonu(menu_, form_.kategori),
                                       .boyut = 168},
                                      ortam_.gorseller);
    resim->setObjectName(QStringLiteral("kafe-urun-gorsel-onizleme"));
    s->addWidget(resim);
    auto *not_ =
        kfEtiket(yeni     ? QStringLiteral("Yeni görsel seçildi — kaydedince yüklenir.")
                 : mevcut ? QStringLiteral("Mevcut görsel")
                          : QStringLiteral("Görsel yok: POS ve QR menüde renkli baş harf gösterilir."),
                 dpxYazi(12), KfPalet::soluk, Qt::AlignHCenter);
    not_->setObjectName(QStringLiteral("kafe-urun-gorsel-notu"));
    s->addWidget(not_);

    auto *sag = new QWidget;
    auto *r = dpxDikeyDuzen(sag, 8);
    r->addWidget(new KfYazi(mevcut ? QStringLiteral("Görseli değiştir") : QStringLiteral("Görsel yükle"),
                            dpxYazi(15, QFont::Bold), kfRenk(KfPalet::murekkep)));
    r->addWidget(aciklamaEtiketi(QStringLiteral(
        "PNG, JPEG, WEBP ya da GIF · en çok 5 MB. Kare (1:1) görsel POS ve QR menüde en iyi görünür.")));
    // Takes one picture up to the size limit. Picking or removing it changes the note, the heading
    // and the preview, so the handler stores the list and builds this page again.
    auto *alan = new DpxGorselAlani({.gorseller = form_.gorseller,
                                     .degisti =
                                         [ben](const YuklenecekGorseller &l) {
                                             if (!ben)
                                                 return;
                                             ben->form_.gorseller = l;
                                             ben->govdeKur(KafeUrunSekmesi::gorsel);
                                         },
                                     .enFazla = 1,
                                     .enBuyukBoyut = kGorselSiniri});
    alan->setObjectName(QStringLiteral("kafe-urun-gorsel-alani"));
    r->addWidget(alan);
    r->addStretch(1);
    return yatay({{sol, 0}, {sag, 1}}, 24);
}

// Checks the form and either shows the first problem or closes with the draft. On a failure the
// window stays open with all input, jumps to the tab at fault, marks it and puts the message into
// the footer. Used by both the button and Ctrl+S.
void KafeUrunDuzenlePenceresi::kaydet() {
    const std::optional<KafeUrunFormu::Hata> h = form_.denetle();
    if (h) {
        hata_ = h->mesaj;
        hataSekmesi_ = h->sekme;
        // sekme_ is set directly, without sekmeSec, so that the strip is built once and with the
        // error and the new tab together.
        sekme_ = h->sekme;
        sekmeleriKur();
        altKur();
        return;
    }
    // Cleared without a redraw, since the window closes a few lines below.
    hata_.reset();
    hataSekmesi_.reset();
    // Comes before the close because the draft still differs from ilk_ at this point: kirli would
    // go on reporting unsaved input although it is just being handed over.
    bekci_->birak();
    // The draft travels as the dialog's result. The other closes in this window pass no value, and
    // that is how kafeUrunDuzenleAc tells saving from giving up.
    dpxDiyalogKapat(this, QVariant::fromValue(form_.taslak()));
}

// The parameters are taken by value because a coroutine keeps its parameters in its own frame:
// references could end before the dialog does. An absent urun opens the window for a new product.
QCoro::Task<std::optional<KafeUrunTaslagi>> kafeUrunDuzenleAc(QWidget *baglam,
                                                              KafeUrunDuzenlePenceresi::Ortam ortam,
                                                              KafeMenu menu, std::optional<KafeUrun> urun,
                                                              qint64 kategoriId) {
    auto *pencere =
        new KafeUrunDuzenlePenceresi(std::move(ortam), std::move(menu), std::move(urun), kategoriId);
    DpxDiyalogAyari ayar;
    // A click beside the window does not close it, so such a slip cannot end the editing.
    ayar.disariTiklaKapatir = false;
    // A product written into asks before Esc closes it.
    QPointer<KafeUrunDuzenlePenceresi> p(pencere);
    // If the window no longer exists there is nothing left to protect, so the close is allowed;
    // otherwise the guard decides, as for the close button.
    ayar.kapatmaIzni = [p] {
        return !p || p->kapatilabilir();
    };
    // Suspends here until the dialog is closed. The window is not touched after this line, as it
    // may have been deleted by then.
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, ayar);
    // An invalid value means the window was closed without saving; the caller gets nullopt and has
    // nothing to write.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.value<KafeUrunTaslagi>();
}

} // namespace tarvix
