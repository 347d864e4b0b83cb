/*
 * Shows the connection test as a frameless modal dialog and runs it. The constructor builds the
 * widgets from the test's step list, the first show event starts a coroutine, and each change the
 * test reports leads back to one redraw method that reads the current state. When the test ends,
 * the coroutine saves the report and leaves either a path or an error text for the footer. The
 * coroutine holds its own share of the test and a weak pointer to the window, so the window may be
 * closed and deleted in the meantime.
 */
#include "app/giris/baglanti_testi_penceresi.h"

#include "app/core/tema.h"
#include "app/giris/baglanti_testi.h"
#include "app/giris/baglanti_testi_parcalari.h"
#include "app/giris/gercek_yoklayici.h"
#include "app/tarvix_shared/core/api/api_taban_url.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace tarvix {

namespace {

// Widest size of the card and also the width the dialog takes when shown.
constexpr int kEnGenis = 620;
// Largest share of the parent window's height the dialog may take; without a usable parent height
// the screen's is used.
constexpr qreal kEnYuksekOran = 0.88;
constexpr int kHataUzunlugu = 120;

// The round light-blue badge of the header with the network drawing.
class AgRozeti final : public QWidget {
public:
    explicit AgRozeti(QWidget *ust) : QWidget(ust) { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(Qt::NoPen);
        r.setBrush(QColor(Tema::Palet::mavi100));
        r.drawEllipse(rect());
        // The 20 px drawing is centred in the 40 px badge: (40 - 20) / 2 = 10 on each side.
        baglantiSimgesi(BaglantiSimgesi::ag, QColor(Tema::Palet::mavi600), 20)
            .paint(&r, QRect(10, 10, 20, 20));
    }
};

} // namespace

// The dialog belongs to itself from here on: open() returns at once, the coroutine sleeps until
// finished is emitted, and WA_DeleteOnClose frees the dialog. Nothing may use pencere after the
// co_await without checking it.
QCoro::Task<> baglantiTestiniAc(QWidget *baglam) {
    QPointer<BaglantiTestiPenceresi> pencere = new BaglantiTestiPenceresi(
        std::make_shared<GercekYoklayici>(), baglantiRaporunuKaydet, baglam ? baglam->window() : nullptr);
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->open();
    co_await qCoro(pencere.data(), &QDialog::finished);
}

BaglantiTestiPenceresi::BaglantiTestiPenceresi(std::shared_ptr<BaglantiYoklayici> yoklayici,
                                               RaporKaydedici kaydet, QWidget *ust)
    : QDialog(ust), yoklayici_(std::move(yoklayici)), kaydet_(std::move(kaydet)),
      kopyaZamanlayici_(new QTimer(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Bağlantı testi"));
    setWindowFlag(Qt::FramelessWindowHint);
    // Lets the corners outside the rounded card show what is behind the dialog instead of a
    // rectangular background.
    setAttribute(Qt::WA_TranslucentBackground);
    kopyaZamanlayici_->setSingleShot(true);
    connect(kopyaZamanlayici_, &QTimer::timeout, this, [this] {
        kopyalandi_ = false;
        yenile();
    });
    // Comes last because kur() already calls test(), which needs yoklayici_, and ends with a first
    // yenile().
    kur();
}

BaglantiTestiPenceresi::~BaglantiTestiPenceresi() = default;

// The first call comes from kur(), so the base address is read while the dialog is being
// constructed. Rows, run and copied report all use this one object.
std::shared_ptr<BaglantiTesti> BaglantiTestiPenceresi::test() {
    if (!test_)
        test_ = std::make_shared<BaglantiTesti>(yoklayici_, apiTabanUrl());
    return test_;
}

void BaglantiTestiPenceresi::kur() {
    auto *kart = new QFrame(this);
    kart->setObjectName(QStringLiteral("kart"));
    kart->setMaximumWidth(kEnGenis);
    // Rules go by object name, so the names set below must match them. Both buttons have 8 px
    // above and below the caption, 1 + 7 for the copy button and 2 + 6 for the close button, which
    // keeps them equally tall.
    kart->setStyleSheet(
        QStringLiteral("QFrame#kart{background:%1;border-radius:16px;}"
                       "QFrame#adimKutusu{background:%1;border:1px solid %2;border-radius:12px;}"
                       "QFrame#ayirici{background:%2;border:none;}"
                       "QScrollArea,QScrollArea>QWidget>QWidget{background:transparent;border:none;}"
                       "QPushButton#kopyalaDugmesi{background:%1;color:%3;border:1px solid "
                       "%4;border-radius:8px;"
                       "padding:7px 14px;}"
                       "QPushButton#kopyalaDugmesi:hover{background:%5;}"
                       // The focus ring only recolours a border that is always there: a border
                       // that appeared with the focus would take its room from the caption.
                       "QPushButton#kapatDugmesi{background:%6;color:%1;border:2px solid %6;"
                       "border-radius:8px;padding:6px 16px;font-weight:600;}"
                       "QPushButton#kapatDugmesi:hover{background:%7;border-color:%7;}"
                       "QPushButton#kapatDugmesi:focus{outline:none;border-color:%8;}")
            .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200),
                 Tema::stilRengi(Tema::Palet::gri800), Tema::stilRengi(Tema::Palet::gri300),
                 Tema::stilRengi(Tema::Palet::gri50), Tema::stilRengi(Tema::Palet::mavi600),
                 Tema::stilRengi(Tema::Palet::mavi700), Tema::stilRengi(Tema::Palet::mavi300)));
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(kart);

    auto *yerlesim = new QVBoxLayout(kart);
    yerlesim->setContentsMargins(22, 20, 22, 18);
    yerlesim->setSpacing(14);

    // Header.
    auto *baslikSatiri = new QHBoxLayout;
    baslikSatiri->setSpacing(12);
    baslikSatiri->addWidget(new AgRozeti(kart), 0, Qt::AlignTop);
    auto *baslikMetni = new QVBoxLayout;
    baslikMetni->setSpacing(2);
    auto *baslik = new QLabel(QStringLiteral("Bağlantı testi"), kart);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setStyleSheet(
        QStringLiteral("color:%1;font-size:16px;font-weight:700;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    altBaslik_ = new QLabel(kart);
    altBaslik_->setObjectName(QStringLiteral("altBaslik"));
    altBaslik_->setTextFormat(Qt::PlainText);
    altBaslik_->setWordWrap(true);
    altBaslik_->setStyleSheet(
        QStringLiteral("color:%1;font-size:12px;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    baslikMetni->addWidget(baslik);
    baslikMetni->addWidget(altBaslik_);
    baslikSatiri->addLayout(baslikMetni, 1);
    yerlesim->addLayout(baslikSatiri);

    // The step list, scrolling when it does not fit.
    auto *adimKutusu = new QFrame(kart);
    adimKutusu->setObjectName(QStringLiteral("adimKutusu"));
    auto *kutuYerlesimi = new QVBoxLayout(adimKutusu);
    // One pixel on each side keeps the scrolled list from covering the border of the box.
    kutuYerlesimi->setContentsMargins(1, 1, 1, 1);
    auto *kaydirma = new QScrollArea(adimKutusu);
    // The list follows the width of the viewport, so long texts wrap; with the horizontal bar
    // switched off, there would be no way to scroll to text that ran past the edge.
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has no parent yet; setWidget below hands it to the scroll area.
    auto *liste = new QWidget;
    adimYerlesimi_ = new QVBoxLayout(liste);
    adimYerlesimi_->setContentsMargins(0, 0, 0, 0);
    adimYerlesimi_->setSpacing(0);
    // test_ keeps the test alive after the temporary pointer is gone, so the list stays valid
    // through the loop.
    const QList<TestAdimi> &adimlar = test()->adimlar();
    for (qsizetype i = 0; i < adimlar.size(); ++i) {
        // Separators go between rows, not before the first: three steps give two lines. They are
        // left out of satirlar_, so that row i belongs to step i in yenile().
        if (i > 0) {
            auto *ayirici = new QFrame(liste);
            ayirici->setObjectName(QStringLiteral("ayirici"));
            ayirici->setFixedHeight(1);
            adimYerlesimi_->addWidget(ayirici);
        }
        auto *satir = new AdimSatiri(liste);
        satirlar_ << satir;
        adimYerlesimi_->addWidget(satir);
    }
    // Takes up spare height at the bottom, so the rows stay together at the top.
    adimYerlesimi_->addStretch(1);
    kaydirma->setWidget(liste);
    kutuYerlesimi->addWidget(kaydirma);
    yerlesim->addWidget(adimKutusu, 1);

    sonucKutusu_ = new SonucKutusu(kart);
    // Stays hidden until yenile() finds the test finished.
    sonucKutusu_->hide();
    yerlesim->addWidget(sonucKutusu_);

    // Footer.
    auto *alt = new QHBoxLayout;
    alt->setSpacing(10);
    durumYazisi_ = new QLabel(kart);
    durumYazisi_->setObjectName(QStringLiteral("durumYazisi"));
    durumYazisi_->setTextFormat(Qt::PlainText);
    durumYazisi_->setWordWrap(true);
    durumYazisi_->setStyleSheet(
        QStringLiteral("color:%1;font-size:11px;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    // Room for two lines and 2 px: a line spacing of 14 gives 30. durumYazisiniGoster() shortens
    // the text to suit.
    durumYazisi_->setMaximumHeight(durumYazisi_->fontMetrics().lineSpacing() * 2 + 2);
    alt->addWidget(durumYazisi_, 1);
    kopyalaDugmesi_ = new QPushButton(kart);
    kopyalaDugmesi_->setObjectName(QStringLiteral("kopyalaDugmesi"));
    // Keeps this button from taking over the default role when it has the focus, so that role
    // stays with the close button.
    kopyalaDugmesi_->setAutoDefault(false);
    kopyalaDugmesi_->setCursor(Qt::PointingHandCursor);
    connect(kopyalaDugmesi_, &QPushButton::clicked, this, &BaglantiTestiPenceresi::kopyala);
    alt->addWidget(kopyalaDugmesi_);
    kapatDugmesi_ = new QPushButton(QStringLiteral("Kapat"), kart);
    kapatDugmesi_->setObjectName(QStringLiteral("kapatDugmesi"));
    kapatDugmesi_->setDefault(true);
    kapatDugmesi_->setCursor(Qt::PointingHandCursor);
    connect(kapatDugmesi_, &QPushButton::clicked, this, &QDialog::accept);
    alt->addWidget(kapatDugmesi_);
    yerlesim->addLayout(alt);

    // Fills in the texts and icons for the first time; it touches the labels, rows and copy
    // button, so they must all exist by now.
    yenile();
}

void BaglantiTestiPenceresi::showEvent(QShowEvent *olay) {
    QDialog::showEvent(olay);
    const QWidget *ana = parentWidget() ? parentWidget()->window() : nullptr;
    // A missing parent or one without height counts as 0 and leads to the screen's available
    // height.
    int yukseklik = ana ? ana->height() : 0;
    if (yukseklik <= 0 && screen())
        yukseklik = screen()->availableGeometry().height();
    if (yukseklik > 0) {
        // Set before resize, which reads it back. In a window 800 high the limit is 704: a size
        // hint of 500 gives 700, a hint of 600 is held at 704.
        setMaximumHeight(int(yukseklik * kEnYuksekOran));
        resize(kEnGenis, qMin(sizeHint().height() + 200, maximumHeight()));
    }
    // Needs the final size, so it follows the resize. The dialog's centre is placed on the centre
    // of the parent window.
    if (ana)
        move(ana->geometry().center() - rect().center());
    kapatDugmesi_->setFocus();
    // Show events can come more than once for the same dialog, but the test must be started once.
    if (!basladi_) {
        basladi_ = true;
        baslat();
    }
}

// Accepting and rejecting both end here. Stopping the timer prevents a redraw of the closed dialog
// when the copy caption would have run out.
void BaglantiTestiPenceresi::done(int sonuc) {
    kopyaZamanlayici_->stop();
    QDialog::done(sonuc);
}

void BaglantiTestiPenceresi::baslat() {
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // task object.
    yurut(QPointer<BaglantiTestiPenceresi>(this), test(), kaydet_);
}

// Static, with parameters by value, so the coroutine frame owns what it needs and has no this that
// could dangle once the dialog is deleted.
QCoro::Task<> BaglantiTestiPenceresi::yurut(QPointer<BaglantiTestiPenceresi> pencere,
                                            std::shared_ptr<BaglantiTesti> test, RaporKaydedici kaydet) {
    // Named, not temporaries inside the co_await: GCC 12 destroys such temporaries twice.
    std::function<void()> degisti = [pencere] {
        // The pointer is null once the dialog has been deleted; a dialog that is closed but still
        // exists fails the second check.
        if (pencere && pencere->isVisible())
            pencere->yenile();
    };
    QCoro::Task<> calisma = test->calistir(degisti);
    co_await calisma;
    std::optional<QString> yol;
    std::optional<QString> hata;
    // Nobody awaits this coroutine, so a failed save is turned into a text for the footer instead
    // of leaving as an exception. yol then stays empty.
    try {
        yol = kaydet(test->rapor());
    } catch (const std::exception &e) {
        hata = kisaHata(e, kHataUzunlugu);
    } catch (...) {
        hata = QStringLiteral("Bilinmeyen hata");
    }
    // The dialog may have gone while the test ran. The check comes after the save, so the report
    // is written either way.
    if (!pencere)
        co_return;
    pencere->raporYolu_ = yol;
    pencere->kayitHatasi_ = hata;
    if (pencere->isVisible())
        pencere->yenile();
}

// The report is fetched at the moment of the click, which may be before the test has ended.
void BaglantiTestiPenceresi::kopyala() {
    QGuiApplication::clipboard()->setText(test()->rapor());
    // The clipboard is filled even when the dialog is hidden, but no caption change or timer is
    // started then.
    if (!isVisible())
        return;
    kopyalandi_ = true;
    // Starting a running timer begins its time anew: with 2 s, a second click after 1.5 s keeps
    // the caption until 3.5 s after the first.
    kopyaZamanlayici_->start(kopyalandiSuresi_);
    yenile();
}

// Redraws everything from the current state and keeps none of its own, so it can be called at any
// time after kur() has made the widgets.
void BaglantiTestiPenceresi::yenile() {
    const std::shared_ptr<BaglantiTesti> t = test();
    altBaslik_->setText(QStringLiteral("Bu bilgisayardan ") + t->host() +
                        QStringLiteral(" adresine giden yol adım adım sınanır."));
    const QList<TestAdimi> &adimlar = t->adimlar();
    // The second bound guards satirlar_, whose length was fixed when the rows were built.
    for (qsizetype i = 0; i < adimlar.size() && i < satirlar_.size(); ++i)
        satirlar_[i]->guncelle(adimlar[i]);
    if (t->bitti()) {
        sonucKutusu_->guncelle(*t);
        sonucKutusu_->show();
    }
    durumYazisiniGoster();
    kopyalaDugmesi_->setText(kopyalandi_ ? QStringLiteral("Kopyalandı") : QStringLiteral("Kopyala"));
    kopyalaDugmesi_->setIcon(kopyalandi_
                                 ? baglantiSimgesi(BaglantiSimgesi::onay, QColor(Tema::Palet::zumrut500), 14)
                                 : baglantiSimgesi(BaglantiSimgesi::kopya, QColor(Tema::Palet::gri800), 14));
}

// A saved path takes precedence over an error. While neither is set, the text and the tooltip are
// empty.
void BaglantiTestiPenceresi::durumYazisiniGoster() {
    QString metin;
    if (raporYolu_)
        metin = QStringLiteral("Rapor kaydedildi: ") + *raporYolu_;
    else if (kayitHatasi_)
        metin = QStringLiteral("Rapor dosyaya yazılamadı: ") + *kayitHatasi_;
    // The tooltip carries the full text, since the label may show a shortened one.
    durumYazisi_->setToolTip(metin);
    // At most two lines: cut what would not fit in them.
    const int genislik = qMax(120, durumYazisi_->width());
    QString kisa = durumYazisi_->fontMetrics().elidedText(metin, Qt::ElideRight, genislik * 2 - 24);
    // A path has no spaces to wrap at: let it wrap after its separators.
    kisa.replace(u'/', QStringLiteral("/\u200B"));
    // The added break marks have no width and come after the measuring, so they do not affect the
    // shortening. The tooltip keeps the path without them.
    durumYazisi_->setText(kisa);
}

} // namespace tarvix
