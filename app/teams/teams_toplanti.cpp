/*
 * Shows one meeting and sends the member's changes to it. A loaded detail or the reply to a change
 * goes through uygula, which stores it, lets ciz rebuild the header and the parts around the two
 * note fields, and then has kirlilik compare those fields with it. Answers, saved notes, added and
 * removed participants share islem, which lets one request run at a time and marks the view busy
 * meanwhile. The coroutines hold a QPointer to the view and test it after a wait before they touch
 * a member. Unsaved text is mirrored into a session store as it changes, so closing the view needs
 * no extra step.
 */
#include "app/teams/teams_toplanti.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_detay_parcalari.h"
#include "app/teams/teams_favori_dugmesi.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_palet.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_toplanti_formu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix::teams {

using namespace Tema::Palet;

namespace {

// The header's menu: a square button that opens its entries, the red ones last.
QToolButton *menuDugmesi(const QString &ipucu, const QList<TeamsMenuOgesi> &ogeler,
                         std::function<void(const QString &)> secildi, QWidget *ust) {
    auto *d = new QToolButton(ust);
    d->setObjectName(QStringLiteral("menu"));
    d->setAutoRaise(true);
    d->setCursor(Qt::PointingHandCursor);
    d->setFixedSize(30, 30);
    d->setFont(ikonYaziTipi(IkonStili::Dolu, 13));
    d->setText(ikon(0xf142));
    d->setToolTip(ipucu);
    // Without InstantPopup a tool button opens its menu only after the press is held for a while.
    d->setPopupMode(QToolButton::InstantPopup);
    d->setStyleSheet(
        QStringLiteral("QToolButton{color:%1;border:none;border-radius:8px;}"
                       "QToolButton:hover{background:%2;}QToolButton::menu-indicator{image:none;}")
            .arg(Tema::stilRengi(gri600), Tema::stilRengi(gri100)));
    // setMenu does not take ownership, so the button is made the menu's parent and the menu goes
    // with it at each header redraw.
    auto *menu = new QMenu(d);
    teamsMenuDoldur(menu, ogeler, d, std::move(secildi));
    d->setMenu(menu);
    return d;
}

QWidget *simgeDugmesi(Ikon simge, const QString &ipucu, std::function<void()> eylem, QWidget *ust) {
    auto *d =
        new DpxDugme({.simge = simge, .eylem = std::move(eylem), .ipucu = ipucu, .ic = {7, 5, 7, 5}}, ust);
    return d;
}

// Notes typed in a meeting and not saved when its view went without asking (the shell closed the
// panel): they come back when the meeting opens again in the same session.
struct TeamsNotTaslaklari {
    static constexpr bool kOturumaAit = true;
    // Meeting id to its texts, notes first and decisions second; kirlilik writes the pair and
    // uygula unpacks it by position, so the order must match in both.
    QHash<qint64, std::pair<QString, QString>> taslaklar;
};

} // namespace

QString tamUrl(const QString &baglanti) {
    static const QRegularExpression kSema(QStringLiteral("^[a-z][a-z0-9+.-]*://"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (kSema.match(baglanti).hasMatch())
        return baglanti;
    return QStringLiteral("https://") + baglanti;
}

// A meeting without a conversation gives conversationId 0, so sohbeteGit checks for one first. The
// favourite is the meeting, not the conversation: type and id are the ones the header's favourite
// button uses, so both places mark the same entry.
TeamsHedef sohbetHedefi(const TeamsMeetingDetail &toplanti) {
    return {.conversationId = toplanti.conversationId.value_or(0),
            .title = toplanti.title,
            .isGroup = true,
            .avatarId = toplanti.id,
            .subtitle = QStringLiteral("Toplantı sohbeti"),
            .favoriteType = QStringLiteral("meeting"),
            .favoriteId = toplanti.id};
}

// The start is used only when no end is given; an end that is given but cannot be read yields
// false without trying the start. For a meeting from 10:00 to 11:00 the answer at 10:30 is false,
// and without the end it is true. The comparison is strict, so at exactly 11:00 it is not past
// yet.
bool toplantiGecti(const std::optional<QString> &startsAt, const std::optional<QString> &endsAt,
                   const QDateTime &simdi) {
    const std::optional<QDateTime> son = teamsParseDate(endsAt ? endsAt : startsAt);
    return son && *son < simdi;
}

Bilgi::Bilgi(Ikon simge, const QString &metin, QWidget *ust) : QWidget(ust) {
    auto *s = dpxYatayDuzen(this, 8, {14, 3, 12, 3});
    auto *i = new QLabel(ikon(simge.kod), this);
    i->setFont(ikonYaziTipi(simge.stil, 12));
    i->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(gri400)));
    // A fixed width keeps the texts of stacked lines on one left edge, whatever the width of their
    // icons.
    i->setFixedWidth(16);
    s->addWidget(i);
    QLabel *m = teamsEtiketi(metin, 13, QFont::Normal, gri700, this);
    m->setObjectName(QStringLiteral("bilgi"));
    m->setWordWrap(true);
    s->addWidget(m, 1);
}

YanitDugmesi::YanitDugmesi(QString etiket, Ikon simge, QRgb renk, bool secili, std::function<void()> eylem,
                           QWidget *ust)
    : QAbstractButton(ust), etiket_(std::move(etiket)), simge_(simge), renk_(renk), secili_(secili) {
    setText(etiket_);
    setCursor(secili_ ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The given answer stays enabled although a press does nothing, because paintEvent fades a
    // disabled button. While the view is busy, ciz passes no action, so the other answer turns
    // pale and the given one keeps its full colour. This test must also stay ahead of the connect
    // below, which moves eylem away.
    setEnabled(secili_ || bool(eylem));
    if (!secili_ && eylem)
        connect(this, &QAbstractButton::clicked, this, [eylem = std::move(eylem)] { eylem(); });
}

// Must use the same font and offsets as paintEvent. For a label 80 pixels wide the hint is 130;
// the text then starts at 32 in a box of 130 - 40 = 90, which leaves it 10 pixels to spare.
QSize YanitDugmesi::sizeHint() const {
    const QFontMetrics fm(dpxYazi(13, QFont::DemiBold));
    return {fm.horizontalAdvance(etiket_) + 50, 34};
}

void YanitDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards on each side, so that the antialiased outline is not cut off at the
    // widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor renk = QColor::fromRgba(renk_);
    // The colour is faded before the pen is made from it, so the outline, the icon and the label
    // of an unchosen answer pale together.
    if (!isEnabled())
        renk.setAlphaF(0.45);
    p.setPen(QPen(renk, 1.2));
    p.setBrush(secili_ ? QBrush(renk)
                       : QBrush(underMouse() ? QColor::fromRgba(gri50) : QColor::fromRgba(beyaz)));
    p.drawRoundedRect(r, 8, 8);
    const QColor yazi = secili_ ? QColor::fromRgba(beyaz) : renk;
    p.setPen(yazi);
    p.setFont(ikonYaziTipi(simge_.stil, 12));
    p.drawText(QRectF(12, 0, 18, height()), Qt::AlignVCenter | Qt::AlignLeft, ikon(simge_.kod));
    p.setFont(dpxYazi(13, QFont::DemiBold));
    p.drawText(QRectF(32, 0, width() - 40, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
}

NotAlani::NotAlani(const QString &ipucu, QWidget *ust) : QPlainTextEdit(ust) {
    setPlaceholderText(ipucu);
    setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of being typed into the text.
    setTabChangesFocus(true);
    setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;border-radius:8px;padding:6px;color:%2;}")
                      .arg(Tema::stilRengi(gri50), Tema::stilRengi(gri900)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Typing resizes the field through this signal. Code that sets the text with the signals
    // blocked has to call boyla itself, as uygula does.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { boyla(); });
    boyla();
}

// As tall as its text, from 3 to 8 lines; a longer text scrolls inside.
void NotAlani::boyla() {
    // For a plain text edit the document's height is a count of lines, wrapped ones included, not
    // pixels. With a line spacing of 17, one line counts as 3 and gives 73 pixels, five give 107
    // and twelve count as 8 and give 158.
    const int satirlar = std::clamp(int(document()->size().height()), 3, 8);
    setFixedHeight(satirlar * fontMetrics().lineSpacing() + 22);
}

// A new width wraps the text differently and so changes the line count. The base class goes first,
// so that boyla counts lines laid out at the new width. The height set there can cause one more
// resize, which ends once the height no longer changes.
void NotAlani::resizeEvent(QResizeEvent *olay) {
    QPlainTextEdit::resizeEvent(olay);
    boyla();
}

TeamsToplantiGorunumu::TeamsToplantiGorunumu(Kapsayici &kapsayici, qint64 toplantiId, qint64 benim,
                                             Eylemler eylemler, TeamsSaat saat, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), id_(toplantiId), benim_(benim), eylemler_(std::move(eylemler)),
      saat_(std::move(saat)) {
    setObjectName(QStringLiteral("TeamsToplantiGorunumu"));
    dikey_ = dpxDikeyDuzen(this, 0);
    // Only created here; basligiCiz puts it into the layout, under the first header. The scroll
    // area likewise joins the layout in ciz, with the first detail.
    ilerleme_ = dpxMesgulCizgisi(2, this);
    ilerleme_->hide();

    auto *kaydirma = dpxDikeyKaydirma(this);
    auto *ic = new QWidget;
    auto *icDizi = dpxDikeyDuzen(ic, 0, {0, 0, 0, 12});
    ust_ = new QWidget(ic);
    ustDizi_ = dpxDikeyDuzen(ust_, 2, {0, 6, 0, 0});
    icDizi->addWidget(ust_);

    // The two inputs live as long as the view, so what the member typed stays through every
    // redraw.
    icDizi->addWidget(new TeamsBolumBasligi(QStringLiteral("NOTLAR"), nullptr, ic));
    notlar_ = new NotAlani(QStringLiteral("Toplantı notları…"), ic);
    notlar_->setObjectName(QStringLiteral("notlar"));
    icDizi->addWidget(notlar_);
    icDizi->addWidget(new TeamsBolumBasligi(QStringLiteral("KARARLAR"), nullptr, ic));
    kararlar_ = new NotAlani(QStringLiteral("Alınan kararlar…"), ic);
    kararlar_->setObjectName(QStringLiteral("kararlar"));
    icDizi->addWidget(kararlar_);
    for (NotAlani *n : {notlar_, kararlar_}) {
        // The field keeps the rows' side margins.
        const int yer = icDizi->indexOf(n);
        auto *kenar = dpxYatayDuzen(nullptr, -1, {12, 0, 12, 0});
        // removeWidget only frees the place in the layout and leaves the field's parent alone. The
        // index was read before it, so the wrapped field returns to its spot under its own
        // heading.
        icDizi->removeWidget(n);
        kenar->addWidget(n);
        icDizi->insertLayout(yer, kenar);
        // Connected before a detail is there; until then kirlilik reports nothing as changed and
        // leaves the drafts alone.
        connect(n, &QPlainTextEdit::textChanged, this, [this] { kirlilik(); });
    }
    auto *kaydetSatiri = dpxYatayDuzen(nullptr, -1, {12, 8, 12, 0});
    kaydetSatiri->addStretch(1);
    kaydet_ = new DpxDugme({.etiket = QStringLiteral("Notları kaydet"),
                            .simge = Ikon{0xf0c7},
                            .birincil = true,
                            .eylem =
                                [this] {
                                    // The returned task is dropped here: a QCoro task starts at
                                    // once and runs on without its handle.
                                    notlariKaydet();
                                }},
                           ic);
    kaydet_->setObjectName(QStringLiteral("notlariKaydet"));
    kaydetSatiri->addWidget(kaydet_);
    icDizi->addLayout(kaydetSatiri);
    alt_ = new QWidget(ic);
    altDizi_ = dpxDikeyDuzen(alt_, 0, {0, 6, 0, 0});
    icDizi->addWidget(alt_);
    icDizi->addStretch(1);
    kaydirma->setWidget(ic);
    kaydirma_ = kaydirma;
    // ciz uses kaydirma_ even when there is no detail, so this call and yukle stay after the
    // pointers are set.
    ciz();
    yukle();
}

// No draft is written here, because kirlilik has already stored the texts at their last change.
TeamsToplantiGorunumu::~TeamsToplantiGorunumu() = default;

QCoro::Task<> TeamsToplantiGorunumu::yukle() {
    QPointer<TeamsToplantiGorunumu> ben(this);
    // Cleared before drawing, so that a retry shows the waiting state and not the previous error.
    hata_.reset();
    ciz();
    QCoro::Task<TeamsMeetingDetail> is = teamsRepositoryProvider(kapsayici_).meetingDetail(id_);
    QCoro::Task<TeamsYanit<TeamsMeetingDetail>> okuma = teamsIste(std::move(is));
    const TeamsYanit<TeamsMeetingDetail> y = co_await okuma;
    if (!ben)
        co_return;
    if (y.deger) {
        uygula(*y.deger);
    } else {
        // detay_ is left alone: if a reload fails, the meeting already drawn stays on screen,
        // since ciz shows the error pane only while no detail is held.
        hata_ = y.hata;
        ciz();
    }
}

void TeamsToplantiGorunumu::uygula(const TeamsMeetingDetail &detay, bool notlariDa) {
    // Read before detay_ is assigned, as afterwards every call would look like a later one.
    const bool ilk = !detay_;
    detay_ = detay;
    hata_.reset();
    // Clean fields follow the server; changed ones are replaced only by the reply to their own
    // save. If the server had "A", the member typed "AB" and a reload brings "C", the field keeps
    // "AB", and kirlilik then measures it against "C".
    if (notlariDa || !kirli_) {
        // With signals on, the first setPlainText would run kirlilik while the decisions are still
        // the old ones. That could overwrite or remove the stored draft before the block below
        // reads it. Blocking also silences the resize on typing, hence the two boyla calls.
        const QSignalBlocker b1(notlar_), b2(kararlar_);
        notlar_->setPlainText(detay.notes.value_or(QString()));
        kararlar_->setPlainText(detay.decisions.value_or(QString()));
        notlar_->boyla();
        kararlar_->boyla();
    }
    QHash<qint64, std::pair<QString, QString>> &taslaklar = kapsayici_.al<TeamsNotTaslaklari>().taslaklar;
    // A draft is brought back only with the first detail this view gets; later ones find the
    // member's text still in the fields.
    if (ilk && !notlariDa && taslaklar.contains(id_)) {
        // value() gives a copy, and that matters: setting the notes emits textChanged, and
        // kirlilik rewrites or removes the stored entry at once. With a draft of "x" and "y" over
        // an empty meeting, the entry is "x" and "" after the next line, while the copy still
        // holds "y".
        const auto [notlar, kararlar] = taslaklar.value(id_);
        notlar_->setPlainText(notlar);
        kararlar_->setPlainText(kararlar);
        bildir(this, QStringLiteral("Kaydedilmemiş notlarınız geri getirildi."));
    }
    ciz();
    // Runs last because the flag must be judged against the new detail; ciz has just set the save
    // button from the old flag. The blocked setPlainText calls did not trigger it either.
    kirlilik();
}

// The one place that sets kirli_. It also keeps the session's draft in step: stored while the
// texts differ from the detail, removed once they match or were given up. A missing text on the
// server counts as equal to an empty field.
void TeamsToplantiGorunumu::kirlilik() {
    bool kirli = false;
    if (detay_)
        kirli = notlar_->toPlainText() != detay_->notes.value_or(QString()) ||
                kararlar_->toPlainText() != detay_->decisions.value_or(QString());
    kirli_ = kirli;
    kaydet_->setEnabled(kirli_ && !mesgul_);
    // Without a detail there is nothing to compare with, and going on would remove a kept draft
    // before uygula could restore it.
    if (!detay_)
        return;
    QHash<qint64, std::pair<QString, QString>> &taslaklar = kapsayici_.al<TeamsNotTaslaklari>().taslaklar;
    if (kirli_ && !birakildi_)
        taslaklar.insert(id_, {notlar_->toPlainText(), kararlar_->toPlainText()});
    else
        taslaklar.remove(id_);
}

// These values are also written in basligiCiz's entries and in the branches of menu; a change to
// one must be made in all three.
QStringList TeamsToplantiGorunumu::menuDegerleri() const {
    if (!detay_ || !detay_->isOrganizer)
        return {};
    return {QStringLiteral("duzenle"), QStringLiteral("ekle"), QStringLiteral("iptal")};
}

void TeamsToplantiGorunumu::basligiCiz() {
    TeamsGorunumBasligi::Ayar a;
    a.geri = eylemler_.geri;
    if (!detay_) {
        a.onde = new TeamsToplantiIkonu(34, false);
        a.baslik = QStringLiteral("Toplantı");
    } else {
        // The clock can be passed in; without one the system time decides whether the meeting is
        // past.
        const QDateTime simdi = saat_.simdi ? saat_.simdi() : QDateTime::currentDateTime();
        const bool gecti = toplantiGecti(detay_->startsAt, detay_->endsAt, simdi);
        a.onde = new TeamsToplantiIkonu(34, gecti);
        a.baslik = detay_->title;
        a.altBaslik = teamsMeetingWhen(detay_->startsAt, detay_->endsAt) +
                      (gecti ? QStringLiteral(" · geçti") : QString());
        a.eylemler << new TeamsFavoriDugmesi(kapsayici_, QStringLiteral("meeting"), id_);
        if (detay_->isOrganizer) {
            QPointer<TeamsToplantiGorunumu> ben(this);
            a.eylemler << menuDugmesi(
                QStringLiteral("Toplantı işlemleri"),
                {{QStringLiteral("Düzenle"), QStringLiteral("duzenle")},
                 {QStringLiteral("Katılımcı ekle"), QStringLiteral("ekle")},
                 {QStringLiteral("Toplantıyı iptal et"), QStringLiteral("iptal"), true}},
                [ben](const QString &d) {
                    if (ben)
                        ben->menu(d);
                },
                nullptr);
        }
    }
    auto *yeni = new TeamsGorunumBasligi(std::move(a), this);
    yeni->setObjectName(QStringLiteral("baslikSatiri"));
    if (baslik_) {
        // replaceWidget hands back the old layout item, which the caller must delete. The old
        // header itself is not deleted by that, so it goes separately and only once control is
        // back in the event loop.
        delete dikey_->replaceWidget(baslik_, yeni);
        baslik_->deleteLater();
    } else {
        // Taken once, on the first draw: header, then busy line. Later draws swap the header in
        // its place, so the order holds.
        dikey_->addWidget(yeni);
        dikey_->addWidget(ilerleme_);
    }
    baslik_ = yeni;
}

void TeamsToplantiGorunumu::ciz() {
    basligiCiz();
    ilerleme_->setVisible(mesgul_);
    // Nothing to show yet: the pane is made anew each time, as hata_ may have changed between a
    // wait and an error.
    if (!detay_) {
        // deleteLater, since the callback given to the pane runs yukle, which comes back here
        // while the old pane may still be handling the press.
        if (durum_)
            durum_->deleteLater();
        durum_ = teamsDurumYeri(
            hata_, [this] { yukle(); }, this);
        dikey_->addWidget(durum_, 1);
        kaydirma_->hide();
        return;
    }
    if (durum_) {
        durum_->deleteLater();
        durum_ = nullptr;
    }
    if (dikey_->indexOf(kaydirma_) < 0)
        dikey_->addWidget(kaydirma_, 1);
    kaydirma_->show();
    const TeamsMeetingDetail &d = *detay_;
    QPointer<TeamsToplantiGorunumu> ben(this);

    // The parts above the notes and the participants are made anew; the notes stay.
    for (QWidget *w : {ust_, alt_})
        while (QLayoutItem *o = w->layout()->takeAt(0)) {
            // A plain delete would be wrong here: pressing an answer runs yanitla, islem and this
            // redraw inside the button's own clicked signal, so the button must live until that
            // returns.
            if (o->widget())
                o->widget()->deleteLater();
            // Deleting a layout item does not delete the widgets inside a nested layout, so these
            // are taken out too. This goes one level deep; rows with layouts nested further need
            // more than this.
            if (o->layout())
                while (QLayoutItem *i = o->layout()->takeAt(0)) {
                    if (i->widget())
                        i->widget()->deleteLater();
                    delete i;
                }
            delete o;
        }
    ustDizi_->addWidget(
        new Bilgi(Ikon{0xf017, IkonStili::Cizgi}, teamsMeetingWhen(d.startsAt, d.endsAt), ust_));
    if (d.projectName && !d.projectName->isEmpty())
        ustDizi_->addWidget(
            new Bilgi(Ikon{0xf07b, IkonStili::Cizgi}, QStringLiteral("Proje: ") + *d.projectName, ust_));
    if (d.organizerName && !d.organizerName->isEmpty())
        ustDizi_->addWidget(new Bilgi(Ikon{0xf007, IkonStili::Cizgi},
                                      QStringLiteral("Düzenleyen: ") + *d.organizerName, ust_));
    // Trimmed as in katil and kopyala, so a link of spaces counts as none here as well and the
    // shown text is the one that is opened or copied.
    const QString baglanti = d.meetingUrl.value_or(QString()).trimmed();
    if (!baglanti.isEmpty()) {
        auto *satir = new QWidget(ust_);
        satir->setObjectName(QStringLiteral("baglantiSatiri"));
        auto *s = dpxYatayDuzen(satir, 6, {12, 8, 12, 4});
        auto *katil = new DpxDugme({.etiket = QStringLiteral("Toplantıya katıl"),
                                    .simge = Ikon{0xf35d},
                                    .birincil = true,
                                    .eylem =
                                        [ben] {
                                            if (ben)
                                                ben->katil();
                                        }},
                                   satir);
        katil->setObjectName(QStringLiteral("katil"));
        s->addWidget(katil);
        QWidget *kopya = simgeDugmesi(
            Ikon{0xf0c5, IkonStili::Cizgi}, QStringLiteral("Bağlantıyı kopyala"),
            [ben] {
                if (ben)
                    ben->kopyala();
            },
            satir);
        kopya->setObjectName(QStringLiteral("kopyala"));
        s->addWidget(kopya);
        auto *yazi = new KesikEtiket(baglanti, dpxYazi(12), gri500, satir);
        yazi->setObjectName(QStringLiteral("baglanti"));
        s->addWidget(yazi, 1);
        ustDizi_->addWidget(satir);
    }
    if (d.description && !d.description->isEmpty()) {
        ustDizi_->addWidget(new TeamsBolumBasligi(QStringLiteral("GÜNDEM"), nullptr, ust_));
        QLabel *g = teamsEtiketi(*d.description, 13, QFont::Normal, gri800, ust_);
        g->setObjectName(QStringLiteral("gundem"));
        g->setWordWrap(true);
        g->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->setContentsMargins(14, 0, 12, 0);
        ustDizi_->addWidget(g);
    }
    ustDizi_->addWidget(new TeamsBolumBasligi(QStringLiteral("YANITINIZ"), nullptr, ust_));
    auto *yanitlar = new QWidget(ust_);
    yanitlar->setObjectName(QStringLiteral("yanitlar"));
    auto *ys = dpxYatayDuzen(yanitlar, 8, {12, 2, 12, 2});
    // With myStatus "accepted", the first button is filled and inert, and the second is outlined
    // and sends "declined". A status that is neither leaves both outlined and open to a press. The
    // action copies ben and deger, because it runs long after this function's locals are gone.
    auto yanit = [&](const QString &etiket, Ikon simge, QRgb renk, const QString &deger, const char *ad) {
        const bool secili = d.myStatus == deger;
        std::function<void()> eylem;
        if (!mesgul_ && !secili)
            eylem = [ben, deger] {
                if (ben)
                    ben->yanitla(deger);
            };
        auto *y = new YanitDugmesi(etiket, simge, renk, secili, std::move(eylem), yanitlar);
        y->setObjectName(QString::fromLatin1(ad));
        ys->addWidget(y);
    };
    yanit(QStringLiteral("Katılıyorum"), Ikon{0xf00c}, palet::kKatiliyor, QStringLiteral("accepted"),
          "katiliyorum");
    yanit(QStringLiteral("Katılmıyorum"), Ikon{0xf05e}, palet::kKatilmiyor, QStringLiteral("declined"),
          "katilmiyorum");
    if (d.conversationId) {
        auto *git = new DpxDugme({.etiket = QStringLiteral("Sohbete git"),
                                  .simge = Ikon{0xf086, IkonStili::Cizgi},
                                  .eylem =
                                      [ben] {
                                          if (ben)
                                              ben->sohbeteGit();
                                      }},
                                 yanitlar);
        git->setObjectName(QStringLiteral("sohbeteGit"));
        ys->addWidget(git);
    }
    ys->addStretch(1);
    ustDizi_->addWidget(yanitlar);

    // Stays null for a plain participant, and the heading then has no button. The button takes the
    // same way as the header's menu entry, including the organizer check in menu.
    QWidget *ekle = nullptr;
    if (d.isOrganizer)
        ekle = teamsEkleDugmesi(QStringLiteral("katilimciEkle"), mesgul_, [ben] {
            if (ben)
                ben->menu(QStringLiteral("ekle"));
        });
    altDizi_->addWidget(
        new TeamsBolumBasligi(QStringLiteral("KATILIMCILAR (%1)").arg(d.participants.size()), ekle, alt_));
    for (const TeamsParticipant &k : d.participants) {
        auto *satir = new QWidget(alt_);
        satir->setObjectName(QStringLiteral("katilimci%1").arg(k.userId));
        auto *s = dpxYatayDuzen(satir, 8, {12, 4, 12, 4});
        s->addWidget(new TeamsAvatar(k.name, k.userId, false, 30, std::nullopt, satir));
        QStringList parcalar{k.name};
        if (k.userId == benim_)
            parcalar << QStringLiteral("(siz)");
        if (k.isOrganizer)
            parcalar << QStringLiteral("· Düzenleyen");
        auto *ad = new KesikEtiket(parcalar.join(QLatin1Char(' ')), dpxYazi(13), gri800, satir);
        ad->setObjectName(QStringLiteral("ad"));
        s->addWidget(ad, 1);
        s->addWidget(new TeamsDurumCipi(k.status, satir));
        // An organizer with id 7 looking at participants 7 and 9 gets the button only on the row
        // of 9: neither the organizer's row nor one's own has it.
        if (d.isOrganizer && !k.isOrganizer && k.userId != benim_) {
            // The id is copied because k points into detay_, which the next uygula replaces while
            // the button's action can still be waiting.
            const qint64 uid = k.userId;
            QWidget *cikar = simgeDugmesi(
                Ikon{0xf00d}, QStringLiteral("Toplantıdan çıkar"),
                [ben, uid] {
                    if (ben)
                        ben->katilimciCikar(uid);
                },
                satir);
            cikar->setObjectName(QStringLiteral("cikar"));
            cikar->setEnabled(!mesgul_);
            s->addWidget(cikar);
        }
        altDizi_->addWidget(satir);
    }
    // islem redraws after changing mesgul_ without running kirlilik, so the save button is brought
    // up to date here too.
    kaydet_->setEnabled(kirli_ && !mesgul_);
}

// The shared path of a change whose reply is the whole new detail. notlariDa tells uygula whether
// the reply may replace the note fields, and an empty tamam means no notice on success.
QCoro::Task<> TeamsToplantiGorunumu::islem(std::function<QCoro::Task<TeamsMeetingDetail>()> is,
                                           bool notlariDa, QString tamam) {
    // A second action during a request is dropped, not queued; as is() has not been called yet,
    // nothing is sent for it.
    if (mesgul_ || !detay_)
        co_return;
    QPointer<TeamsToplantiGorunumu> ben(this);
    // Set before the redraw, so that ciz shows the busy line and draws the answers and the buttons
    // for adding, removing and saving as inactive.
    mesgul_ = true;
    ciz();
    QCoro::Task<TeamsYanit<TeamsMeetingDetail>> yanit = teamsIste(is());
    const TeamsYanit<TeamsMeetingDetail> y = co_await yanit;
    if (!ben)
        co_return;
    // Cleared before uygula or ciz, whose redraw makes the controls usable again.
    mesgul_ = false;
    if (y.deger) {
        uygula(*y.deger, notlariDa);
        teamsBootstrapProvider(kapsayici_).yenile();
        if (!tamam.isEmpty())
            bildir(this, tamam);
    } else {
        // Detail and typed notes are left as they were; the redraw only ends the busy state.
        ciz();
        bildir(this, y.hata);
    }
}

QCoro::Task<> TeamsToplantiGorunumu::yanitla(QString durum) {
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    const qint64 id = id_;
    std::function<QCoro::Task<TeamsMeetingDetail>()> is = [depo, id, durum] {
        return depo->respondMeeting(id, durum);
    };
    const QString tamam = QString();
    // false: the reply to an answer also carries notes, and these must not replace what the member
    // is typing. Adding and removing participants pass the same.
    co_await islem(std::move(is), false, tamam);
}

QCoro::Task<> TeamsToplantiGorunumu::notlariKaydet() {
    if (!kirli_)
        co_return;
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    const qint64 id = id_;
    // Both texts are sent, even when only one changed, and a cleared field goes as an empty
    // string, so emptying the notes reaches the server too.
    Json alanlar{{"notes", notlar_->toPlainText().toStdString()},
                 {"decisions", kararlar_->toPlainText().toStdString()}};
    std::function<QCoro::Task<TeamsMeetingDetail>()> is = [depo, id, alanlar] {
        return depo->updateMeeting(id, alanlar);
    };
    const QString tamam = QStringLiteral("Notlar kaydedildi.");
    // true: the reply to the save becomes the new text and the new base for the comparison.
    co_await islem(std::move(is), true, tamam);
}

QCoro::Task<> TeamsToplantiGorunumu::katilimciCikar(qint64 kullaniciId) {
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    const qint64 id = id_;
    std::function<QCoro::Task<TeamsMeetingDetail>()> is = [depo, id, kullaniciId] {
        return depo->removeMeetingParticipant(id, kullaniciId);
    };
    const QString tamam = QString();
    co_await islem(std::move(is), false, tamam);
}

QCoro::Task<> TeamsToplantiGorunumu::menu(QString deger) {
    // Checked again here because the value can come from the participants' button as well as from
    // the header.
    if (!detay_ || !detay_->isOrganizer)
        co_return;
    QPointer<TeamsToplantiGorunumu> ben(this);
    // A copy, because the dialogs below wait in the event loop, where a reload can replace detay_.
    const TeamsMeetingDetail d = *detay_;
    QWidget *baglam = this;
    if (deger == QLatin1String("duzenle")) {
        const TeamsSaat saat = saat_;
        const std::optional<TeamsMeetingDetail> yeni = co_await toplantiDuzenle(baglam, kapsayici_, d, saat);
        if (!ben)
            co_return;
        // Applied without notlariDa, so an edit of the meeting leaves unsaved notes in their
        // fields.
        if (yeni)
            uygula(*yeni);
        teamsBootstrapProvider(kapsayici_).yenile();
    } else if (deger == QLatin1String("ekle")) {
        QSet<qint64> haric;
        for (const TeamsParticipant &k : d.participants)
            haric.insert(k.userId);
        const QString baslik = QStringLiteral("Katılımcı ekle");
        const std::optional<QList<qint64>> secilen =
            co_await teamsEklenecekler(baglam, kapsayici_, baslik, std::move(haric));
        // The view is tested first; closing the picker without a choice ends here with nothing
        // sent.
        if (!ben || !secilen)
            co_return;
        TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
        const qint64 id = id_;
        const QList<qint64> idler = *secilen;
        std::function<QCoro::Task<TeamsMeetingDetail>()> is = [depo, id, idler] {
            return depo->addMeetingParticipants(id, idler);
        };
        const QString tamam = QStringLiteral("Katılımcılar eklendi.");
        co_await islem(std::move(is), false, tamam);
    } else if (deger == QLatin1String("iptal")) {
        const QString metin = QStringLiteral("\"%1\" iptal edilecek. Bu işlem geri alınamaz.").arg(d.title);
        const QString baslik = QStringLiteral("Toplantıyı iptal et");
        const QString onay = QStringLiteral("İptal et");
        TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
        // Cancelling does not go through islem: its reply is not a meeting detail, so there would
        // be nothing for uygula to take.
        std::function<QCoro::Task<Json>()> istek = [depo, id = id_] {
            return depo->cancelMeeting(id);
        };
        const QString tamam = QStringLiteral("Toplantı iptal edildi.");
        const bool bitti =
            co_await teamsOnayliIstek(baglam, kapsayici_, baslik, metin, onay, std::move(istek), tamam);
        if (!ben || !bitti)
            co_return;
        // Nothing is left to lose: the view goes without asking about its notes.
        birakildi_ = true;
        // Run at once so that the stored draft of the cancelled meeting is removed now, not at
        // some later change.
        kirlilik();
        // The last step, as the receiver may drop the view in this call; no member is touched
        // after it.
        if (eylemler_.kapandi)
            eylemler_.kapandi();
    }
}

void TeamsToplantiGorunumu::katil() {
    if (!detay_)
        return;
    const QString baglanti = detay_->meetingUrl.value_or(QString()).trimmed();
    if (baglanti.isEmpty())
        return;
    // Colleagues type these links: only a whole http or https address (or a path of the web
    // panel) opens, never a program or a file.
    QString tam = tamUrl(baglanti);
    // A scheme is the same in any case; the browser's opener reads only "http" and "https".
    if (const int son = tam.indexOf(QLatin1String("://")); son > 0)
        tam.replace(0, son, tam.left(son).toLower());
    if (!siteAdresi(tam)) {
        bildir(this, QStringLiteral("Bu bağlantı açılamıyor: yalnız http ve https adresleri açılır."));
        return;
    }
    siteyiAc(tam);
}

void TeamsToplantiGorunumu::kopyala() {
    if (!detay_)
        return;
    // Copies the link as it was typed, without the prefix that katil adds for opening.
    QApplication::clipboard()->setText(detay_->meetingUrl.value_or(QString()).trimmed());
    bildir(this, QStringLiteral("Bağlantı kopyalandı."));
}

void TeamsToplantiGorunumu::sohbeteGit() {
    // The conversation must be tested here, as sohbetHedefi would turn a missing one into the id
    // 0.
    if (detay_ && detay_->conversationId && eylemler_.sohbetAc)
        eylemler_.sohbetAc(sohbetHedefi(*detay_));
}

QCoro::Task<bool> TeamsToplantiGorunumu::ayrilabilir() {
    if (!kirli_)
        co_return true;
    QPointer<TeamsToplantiGorunumu> ben(this);
    QWidget *baglam = this;
    const QString baslik = QStringLiteral("Kaydedilmemiş notlar");
    const QString metin =
        QStringLiteral("Notlarda ve kararlarda kaydetmediğiniz değişiklikler var. Çıkarsanız kaybolacak.");
    const QString onay = QStringLiteral("Notları bırak");
    const bool evet = co_await onayIste(baglam, baslik, metin, onay);
    // If the view went while the question was open, the notes were not given up: birakildi_ is
    // still unset and the stored draft waits for the next opening.
    if (!ben)
        co_return false;
    if (evet) {
        // The member gave them up: no draft is kept.
        birakildi_ = true;
        kirlilik();
    }
    co_return evet;
}

} // namespace tarvix::teams
