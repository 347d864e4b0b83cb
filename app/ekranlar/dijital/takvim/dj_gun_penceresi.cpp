/*
 * Shows one day of the calendar in a dialog: the day's heading, its special days, a count and a
 * row for each post, task or plan. GunPenceresi watches the month of the given filter through
 * djTakvimAyProvider, and each change of that month runs ciz(), which rebuilds the rows from the
 * current data. The rows hold no link to the provider; a click goes through the row's callback to
 * the window and on to the ogeAc function of the caller. The window changes no data itself:
 * planning a post and opening an item are both left to the caller's functions.
 */
#include "app/ekranlar/dijital/takvim/dj_gun_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/platform_rozeti.h"
#include "app/ekranlar/dijital/takvim/dj_gonderi_akislari.h"
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace dijital;

// The square of a task or plan: its icon on light grey.
class OgeRozeti : public QWidget {
public:
    // The fixed size matches the 30 pixels given to PlatformRozeti, so the texts of posts, tasks
    // and plans start at the same left edge.
    OgeRozeti(Ikon ikon, QColor renk, QWidget *ust) : QWidget(ust), ikon_(ikon), renk_(renk) {
        setFixedSize(30, 30);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Without this the default pen would draw an outline around the square.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::Palet::gri100));
        p.drawRoundedRect(rect(), 8, 8);
        ikonCiz(p, rect(), ikon_, 13, renk_);
    }

private:
    Ikon ikon_;
    QColor renk_;
};

// Plain text format matters because names from the data pass through here; with automatic
// detection a name that looks like markup would be rendered as rich text.
QLabel *kucukYazi(const QString &metin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(QColor(Tema::Palet::gri500).name()));
    return l;
}

} // namespace

// Builds the row once from the item and keeps none of it but the callback; a changed item gets a
// new row from GunPenceresi::ciz().
GunSatiri::GunSatiri(const DjTakvimOgesi &o, std::function<void()> dokun, QWidget *ust)
    : QWidget(ust), dokun_(std::move(dokun)) {
    setObjectName(QStringLiteral("djGunSatiri"));
    // A plain QWidget subclass does not paint its style sheet background and border without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    // The object name selector keeps the border and background on the row itself; without it the
    // child labels would inherit the frame. enterEvent and leaveEvent replace this whole sheet, so
    // a change of border width or radius belongs in all three places or the row jumps on hover.
    setStyleSheet(
        QStringLiteral("#djGunSatiri { background: %2; border: 1px solid %1; border-radius: 10px; }")
            .arg(QColor(Tema::Palet::gri200).name(), QColor(Tema::Palet::beyaz).name()));
    auto *l = dpxYatayDuzen(this, 10, {10, 9, 10, 9});
    // Anything that is neither a post nor a task is drawn as a plan, in its platform's colour or
    // in grey when it has none.
    if (o.isGonderi())
        l->addWidget(new PlatformRozeti(o.platform, 30, this), 0, Qt::AlignTop);
    else if (o.isGorev())
        l->addWidget(new OgeRozeti({0xF0AE, IkonStili::Dolu}, QColor::fromRgba(Tema::Palet::amber600), this),
                     0, Qt::AlignTop);
    else
        l->addWidget(new OgeRozeti({0xF0EB, IkonStili::Dolu},
                                   o.platformRengi().value_or(QColor::fromRgba(Tema::Palet::gri500)), this),
                     0, Qt::AlignTop);
    auto *sag = dpxDikeyDuzen(nullptr, 5);
    // A text of nothing but spaces counts as empty, and the content type's name stands in so the
    // row is not blank.
    QString metin = o.metin.trimmed().isEmpty() ? icerikTuruAdi(o.icerikTuru) : o.metin.trimmed();
    auto *m = new QLabel(this);
    m->setTextFormat(Qt::PlainText);
    m->setWordWrap(true);
    // At most three lines.
    const QFontMetrics fm(m->font());
    // The cap is in pixels: with a line spacing of 16 it is 16 * 3 + 2 = 50, and longer text is
    // cut off there.
    m->setMaximumHeight(fm.lineSpacing() * 3 + 2);
    m->setText(metin);
    m->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(Tema::Palet::gri800).name()));
    sag->addWidget(m);
    auto *parcalar = new QWidget(this);
    auto *pd = new SarmaliDuzen(6, 4, false, parcalar);
    pd->addWidget(durumPili(o.durum, parcalar));
    // Posts get no type word, since their platform badge already tells them apart from tasks and
    // plans.
    if (!o.isGonderi())
        pd->addWidget(
            kucukYazi(o.isGorev() ? QStringLiteral("Görev") : QStringLiteral("İçerik planı"), parcalar));
    if (const QString s = o.saat(); !s.isEmpty())
        pd->addWidget(kucukYazi(s, parcalar));
    // The account is shown just when the post has a user name; otherwise djHesapEtiketi would
    // repeat the platform that the badge shows.
    if (o.isGonderi() && !o.kullaniciAdi.isEmpty())
        pd->addWidget(kucukYazi(djHesapEtiketi(o.kullaniciAdi, o.platform), parcalar));
    if (!o.cariAdi.isEmpty())
        pd->addWidget(kucukYazi(o.cariAdi, parcalar));
    if (o.ai)
        pd->addWidget(new DpxPill(QStringLiteral("Zelpa AI"), QColor(Tema::Palet::mor100),
                                  QColor(Tema::Palet::mor700), {}, parcalar));
    sag->addWidget(parcalar);
    // A rejection reason hides the last error: with both set, the row shows "Red: " and the
    // reason; with neither, there is no red line.
    const QString kirmizi = !o.redSebebi.isEmpty() ? QStringLiteral("Red: ") + o.redSebebi : o.sonHata;
    if (!kirmizi.isEmpty()) {
        auto *k = new QLabel(kirmizi, this);
        k->setTextFormat(Qt::PlainText);
        k->setWordWrap(true);
        k->setMaximumHeight(fm.lineSpacing() * 2 + 2);
        k->setStyleSheet(
            QStringLiteral("color: %1; font-size: 12px;").arg(QColor(Tema::Palet::kirmizi600).name()));
        sag->addWidget(k);
    }
    // The stretch of 1 gives the text column all the width the badge leaves.
    l->addLayout(sag, 1);
}

// Acts on release, and just inside the row, so pressing and then dragging off cancels the click.
void GunSatiri::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && dokun_)
        dokun_();
}

// Swaps in the darker border and the grey background; leaveEvent puts the constructor's colours
// back.
void GunSatiri::enterEvent(QEnterEvent *olay) {
    QWidget::enterEvent(olay);
    setStyleSheet(
        QStringLiteral("#djGunSatiri { background: %2; border: 1px solid %1; border-radius: 10px; }")
            .arg(QColor(Tema::Palet::gri300).name(), QColor(Tema::Palet::gri50).name()));
}

void GunSatiri::leaveEvent(QEvent *olay) {
    QWidget::leaveEvent(olay);
    setStyleSheet(
        QStringLiteral("#djGunSatiri { background: %2; border: 1px solid %1; border-radius: 10px; }")
            .arg(QColor(Tema::Palet::gri200).name(), QColor(Tema::Palet::beyaz).name()));
}

// The order of the build counts: the month is watched before the special days are read from it,
// and the count label and list exist before ciz() fills them.
GunPenceresi::GunPenceresi(Kapsayici &oturum, TakvimFiltre filtre, QDate gun,
                           std::function<void(const QDate &)> yeniGonderi,
                           std::function<void(const DjTakvimOgesi &)> ogeAc, QDate bugun, QWidget *ust)
    : QWidget(ust), gun_(gun), bugun_(bugun), yeniGonderi_(std::move(yeniGonderi)), ogeAc_(std::move(ogeAc)) {
    setObjectName(QStringLiteral("djGunPenceresi"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#djGunPenceresi { background: %1; border-radius: 16px; }")
                      .arg(QColor(Tema::Palet::gri50).name()));
    setMaximumSize(560, 620);
    setMinimumWidth(420);
    auto *l = dpxDikeyDuzen(this, 10, {20, 16, 20, 16});
    auto *ust1 = new QHBoxLayout;
    auto *baslik = new QLabel(gunBasligi(gun_), this);
    baslik->setObjectName(QStringLiteral("djGunBasligi"));
    baslik->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700;"));
    ust1->addWidget(baslik, 1);
    // The button actions hold a QPointer, so an action that runs after the window is gone does
    // nothing.
    QPointer<GunPenceresi> ben(this);
    auto *x = new DpxDugme(
        {.simge = {0xF00D, IkonStili::Dolu}, .ipucu = QStringLiteral("Kapat"), .ic = {8, 6, 8, 6}}, this);
    x->setEylem([ben] {
        if (ben)
            dpxDiyalogKapat(ben);
    });
    ust1->addWidget(x, 0, Qt::AlignTop);
    l->addLayout(ust1);
    // Uses the caller's filter, so the day lists the same clients and states as the calendar.
    // Keeping the watch in a member ties it to the window's life.
    izleme_ = djTakvimAyProvider(oturum).izle(filtre);
    // Read once, here: the badges come from the month as it stands when the window opens, and
    // ciz() does not touch them. With no month loaded there are none.
    const QStringList ozel =
        izleme_.durum().deger ? izleme_.durum().deger->ozelGunler(tarihAnahtari(gun_)) : QStringList();
    if (!ozel.isEmpty()) {
        auto *rozetler = new QWidget(this);
        auto *rd = new SarmaliDuzen(6, 4, false, rozetler);
        for (const QString &ad : ozel) {
            auto *r = new QLabel(ad, rozetler);
            r->setTextFormat(Qt::PlainText);
            r->setStyleSheet(
                QStringLiteral("background: %1; color: %2; border-radius: 4px; padding: 1px 6px; "
                               "font-size: 11px; font-weight: 600;")
                    .arg(QColor(Tema::Palet::kirmizi600).name(), QColor(Tema::Palet::beyaz).name()));
            rd->addWidget(r);
        }
        l->addWidget(rozetler);
    }
    auto *ust2 = new QHBoxLayout;
    sayi_ = new QLabel(this);
    sayi_->setObjectName(QStringLiteral("djGunSayisi"));
    sayi_->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(Tema::Palet::gri500).name()));
    ust2->addWidget(sayi_, 1);
    // Planning is offered for today and later days, and just when the caller gave a function for
    // it. With today as 10 March, the 9th has no button and the 10th has one.
    if (yeniGonderi_ && gun_ >= bugun_) {
        auto *planla = new DpxDugme({.etiket = QStringLiteral("Paylaşım planla"),
                                     .simge = {0xF067, IkonStili::Dolu},
                                     .birincil = true},
                                    this);
        planla->setObjectName(QStringLiteral("djGunPaylasimPlanla"));
        const QDate g = gun_;
        planla->setEylem([ben, g] {
            if (!ben)
                return;
            // The function is copied out first because closing may destroy the window that holds
            // it. The window closes before the call, so the new post is not opened on top of it.
            const auto yeni = ben->yeniGonderi_;
            dpxDiyalogKapat(ben);
            yeni(g);
        });
        ust2->addWidget(planla);
    }
    l->addLayout(ust2);
    auto *kaydirma = dpxKaydirmaAlani(this);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    liste_ = new QWidget;
    liste_->setObjectName(QStringLiteral("djGunListesi"));
    liste_->setStyleSheet(QStringLiteral("#djGunListesi { background: transparent; }"));
    listeDuzeni_ = dpxDikeyDuzen(liste_, 8, {0, 0, 4, 0});
    kaydirma->setWidget(liste_);
    l->addWidget(kaydirma, 1);
    // Connected before the first draw, so a month that arrives later fills the list through the
    // same method.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &GunPenceresi::ciz);
    ciz();
}

// Counts the row widgets directly under the list, so the empty notice is not counted. Rows that
// ciz() has replaced stay among them until the event loop deletes them.
int GunPenceresi::satirSayisi() const {
    return int(liste_->findChildren<GunSatiri *>(Qt::FindDirectChildrenOnly).size());
}

QString GunPenceresi::sayiMetni() const {
    return sayi_->text();
}

// Rebuilds the whole list on each change instead of comparing items, so rows hold no state that
// has to survive a refresh.
void GunPenceresi::ciz() {
    const std::optional<DjTakvimAy> &ay = izleme_.durum().deger;
    // During a first load there is nothing to show yet, so the list stays untouched and does not
    // claim that the day is empty. A reload that still has the old month goes on and draws that.
    if (!ay && izleme_.durum().yukleniyor)
        return;
    // Empties the layout from the front, including the stretch of the last draw, which has no
    // widget. takeAt gives up ownership, so the item is deleted here.
    while (QLayoutItem *o = listeDuzeni_->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            // Deletion is deferred because a change can come from a row's own click while that
            // row's handler is still running; hiding first keeps old rows from showing beside the
            // new ones.
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    const QList<DjTakvimOgesi> ogeler = ay ? ay->ogeler(tarihAnahtari(gun_)) : QList<DjTakvimOgesi>();
    sayi_->setText(QString::number(ogeler.size()) + QStringLiteral(" öge"));
    if (ogeler.isEmpty()) {
        listeDuzeni_->addWidget(
            new DpxBos(Ikon{0xF133, IkonStili::Dolu}, QStringLiteral("Bu günde öge kalmadı."), liste_));
    } else {
        QPointer<GunPenceresi> ben(this);
        for (const DjTakvimOgesi &o : ogeler)
            listeDuzeni_->addWidget(new GunSatiri(
                o,
                [ben, o] {
                    if (ben && ben->ogeAc_)
                        ben->ogeAc_(o);
                },
                liste_));
    }
    // Takes up the spare height so that a few rows stay at the top instead of spreading out.
    listeDuzeni_->addStretch(1);
}

// Finishes when the dialog does, so a caller that awaits it continues after the day window has
// closed.
QCoro::Task<> gunPenceresi(QWidget *baglam, Kapsayici &oturum, TakvimFiltre filtre, QDate gun,
                           std::function<void(const QDate &)> yeniGonderi,
                           std::function<void(const DjTakvimOgesi &)> ogeAc) {
    auto *pencere =
        new GunPenceresi(oturum, std::move(filtre), gun, std::move(yeniGonderi), std::move(ogeAc));
    // Leaves 80 pixels of the main window free and keeps the minimum height between 240 and 420: a
    // window 900 high gives 820 and so 420, one of 400 gives 320, one of 250 gives 170 and so 240.
    // Without a window, 620 also ends at 420.
    const int yukseklik = baglam && baglam->window() ? baglam->window()->height() - 80 : 620;
    pencere->setMinimumHeight(std::min(420, std::max(240, yukseklik)));
    co_await dpxDiyalogAc(baglam, pencere);
}

} // namespace tarvix
