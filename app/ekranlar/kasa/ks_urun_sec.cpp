/*
 * Asks which of several products with one barcode is meant, by click or by key, and returns the
 * chosen one to the awaiting caller. ksUrunSec builds the body, puts it in a window and waits; the
 * body closes the dialog with the row's index, which ksUrunSec looks up in its own list. Only the
 * index passes between them, so both lists must keep the same order. Key picks go through the
 * scanner guard first, while clicks do not.
 */
#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/ekranlar/kasa/ks_tus.h"
#include "app/ekranlar/kasa/ks_yazi.h"
#include "app/ekranlar/kasa/ks_diyalog_parcalari.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kBarkodSimgesi{0xF02A, IkonStili::Dolu}; // barcode

// This only adds a word to the row's details; such a product can still be picked and is returned
// like the others.
bool satilamaz(const KasaUrun &u) {
    return !u.satisaAcik || !u.fiyatTanimli || u.fiyat <= 0;
}

// One candidate: its number key, title, details and price. A click picks it.
class AdaySatiri : public QWidget {
public:
    AdaySatiri(const KasaUrun &u, int sira, std::function<void()> sec, QWidget *ust)
        : QWidget(ust), sec_(std::move(sec)) {
        setObjectName(QStringLiteral("kasa-aday-") + QString::number(u.id));
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves, which the underMouse test in
        // paintEvent relies on.
        setAttribute(Qt::WA_Hover);
        // A click on a row leaves the keyboard focus with the body, which handles the keys.
        setFocusPolicy(Qt::NoFocus);
        auto *d = dpxYatayDuzen(this, 12, {12, 9, 12, 9});
        // Index 0 shows key 1 and index 8 shows key 9; later rows can be picked by click only.
        if (sira < 9) {
            auto *tus = new KsTus(QString::number(sira + 1), false, this);
            tus->setObjectName(QStringLiteral("tus"));
            d->addWidget(tus);
        } else {
            // This cap is a temporary, made only to measure the width to leave free.
            d->addSpacing(KsTus(QStringLiteral("9")).sizeHint().width());
        }
        auto *sutun = new QVBoxLayout;
        sutun->setSpacing(2);
        // A long name is cut with an ellipsis; the price keeps its place at the right.
        auto *ad = new KsYazi(
            u.ad, dpxYazi(14, QFont::DemiBold), [](const KsPalet &) { return Tema::Palet::gri900; }, this);
        ad->setObjectName(QStringLiteral("ad"));
        // Ignored lets the layout make the name narrower than its text; otherwise a long name
        // would widen the row.
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        sutun->addWidget(ad);
        QStringList ayrinti{u.gecerliBirim()};
        if (!u.kategori.trimmed().isEmpty())
            ayrinti << u.kategori.trimmed();
        if (satilamaz(u))
            ayrinti << QStringLiteral("satılamaz");
        auto *alt =
            ksSatirYazisi(ayrinti.join(QStringLiteral(" · ")), 12, QFont::Normal, Tema::Palet::gri500, this);
        alt->setObjectName(QStringLiteral("ayrinti"));
        alt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sutun->addWidget(alt);
        d->addLayout(sutun, 1);
        auto *fiyat = ksSatirYazisi(ksSayi(u.birimFiyat()) + QStringLiteral(" ₺"), 14, QFont::Bold,
                                    Tema::Palet::gri900, this);
        fiyat->setObjectName(QStringLiteral("fiyat"));
        d->addWidget(fiyat);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
        ressam.setBrush(QColor::fromRgba(underMouse() ? Tema::Palet::mavi50 : Tema::Palet::beyaz));
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The pick happens on release inside the row, so a press can be taken back by moving off
        // it first.
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            sec_();
    }
    // Accepting the press keeps it from going on to the parent widgets.
    void mousePressEvent(QMouseEvent *olay) override { olay->accept(); }

private:
    std::function<void()> sec_;
};

// The body: it holds the keyboard and consumes every key, so a scanner's digits and Enter
// reach nothing beneath.
class UrunSecGovdesi : public QWidget {
public:
    // The guard takes its opening time here, so the body should be built just before the dialog is
    // shown: the first 300 ms count from this point.
    UrunSecGovdesi(const QList<KasaUrun> &urunler, const QString &barkod, KsAnSaati saat)
        : urunler_(urunler), bekci_(std::move(saat)) {
        setObjectName(QStringLiteral("ks-urun-sec"));
        setFocusPolicy(Qt::StrongFocus);
        auto *d = dpxDikeyDuzen(this, 12, {20, 16, 20, 20});
        auto *aciklama = new QLabel(
            (barkod.isEmpty() ? QStringLiteral("Bu barkod") : barkod) +
                QStringLiteral(
                    " birden çok kasa ürününde kayıtlı. Satılacak ürünü seçin (Enter: ilki, 1–9: sıradaki)."),
            this);
        aciklama->setObjectName(QStringLiteral("aciklama"));
        // The barcode goes into this text as it came, and plain text keeps a character such as <
        // from being read as markup.
        aciklama->setTextFormat(Qt::PlainText);
        aciklama->setWordWrap(true);
        aciklama->setFont(dpxYazi(13.5));
        aciklama->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri600)));
        d->addWidget(aciklama);

        QList<QWidget *> satirlar;
        for (int i = 0; i < urunler_.size(); ++i)
            satirlar << new AdaySatiri(
                urunler_.at(i), i, [this, i] { sec(i); }, nullptr);
        QScrollArea *kaydirma = ksSatirListesi(this, satirlar, 6, int(urunler_.size()));
        // A scroll area accepts the focus by default and could then handle keys before the body
        // sees them.
        kaydirma->setFocusPolicy(Qt::NoFocus);
        d->addWidget(kaydirma, 1);
    }

protected:
    // Keys are caught here and not in keyPressEvent because QWidget::event uses Tab and Backtab
    // itself to move the focus.
    bool event(QEvent *olay) override {
        switch (olay->type()) {
        case QEvent::ShortcutOverride:
            // No shortcut of the window beneath fires while the choice is open.
            olay->accept();
            return true;
        case QEvent::KeyRelease:
            return true;
        case QEvent::KeyPress:
            tus(static_cast<QKeyEvent *>(olay));
            return true;
        default:
            return QWidget::event(olay);
        }
    }

private:
    void tus(QKeyEvent *olay) {
        // Each press is measured, Escape and repeats included, because a burst is counted from the
        // gaps between neighbouring presses.
        bekci_.basildi();
        const int k = olay->key();
        // Escape comes before the guard, so the dialog can be left even while input is blocked.
        if (k == Qt::Key_Escape) {
            dpxDiyalogKapat(this);
            return;
        }
        // A key held since before the dialog opened goes on sending repeats after the first 300
        // ms, and those must not pick either.
        if (bekci_.engelli() || olay->isAutoRepeat())
            return;
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            sec(0);
            return;
        }
        const QString metin = olay->text();
        // The typed character decides, not the key code: "3" gives '3' - '1' = 2, the third row. A
        // digit beyond the last row does nothing.
        if (metin.size() == 1 && metin.at(0) >= QLatin1Char('1') && metin.at(0) <= QLatin1Char('9')) {
            const int sira = metin.at(0).unicode() - '1';
            if (sira < urunler_.size())
                sec(sira);
        }
    }

    void sec(int sira) {
        if (sira < 0 || sira >= urunler_.size())
            return;
        // The index is sent as an int, and ksUrunSec tests for that type, because 0 is a real
        // choice and cannot stand for "nothing picked".
        dpxDiyalogKapat(this, QVariant::fromValue(sira));
    }

    QList<KasaUrun> urunler_;
    KsTaramaBekcisi bekci_;
};

} // namespace

// The list is taken by value since the coroutine reads it again after the dialog closes, when a
// caller's temporary could be gone.
QCoro::Task<std::optional<KasaUrun>> ksUrunSec(QWidget *baglam, QList<KasaUrun> urunler, QString barkod,
                                               KsAnSaati saat) {
    if (urunler.isEmpty())
        co_return std::nullopt;
    auto *govde = new UrunSecGovdesi(urunler, barkod, std::move(saat));
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Aynı barkod birden çok üründe");
    ayar.simge = kBarkodSimgesi;
    ayar.govde = govde;
    ayar.genislik = 520;
    auto *pencere = new KsPencere(std::move(ayar));
    // Focus given to the window passes to the body, so the keys work without a click first.
    pencere->setFocusProxy(govde);
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (sonuc.typeId() != QMetaType::Int)
        co_return std::nullopt;
    const int sira = sonuc.toInt();
    if (sira < 0 || sira >= urunler.size())
        co_return std::nullopt;
    co_return urunler.at(sira);
}

} // namespace tarvix
