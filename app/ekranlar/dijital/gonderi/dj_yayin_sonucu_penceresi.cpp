/*
 * Builds the box that reports a publish or an edit account by account, opens it as a dialog and
 * suspends until it is closed. The heading stays on top and the buttons at the bottom; the
 * message, the account lines, the note and the approval link go into a scrolling middle part. The
 * buttons close the box with a value, and that value is what the coroutine turns into its bool. An
 * account's permalink passes the address check first and becomes clickable only then.
 */
#include "app/ekranlar/dijital/gonderi/dj_yayin_sonucu_penceresi.h"

#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_durumu.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/ikon_etiketi.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvix {

// Strict parsing makes a malformed address invalid instead of repairing it. QUrl gives the scheme
// in lower case, so one written in capitals passes too, while text without a scheme has an empty
// one and is refused.
bool djAcilabilirBaglanti(const QString &adres) {
    const QUrl u(adres.trimmed(), QUrl::StrictMode);
    return u.isValid() && (u.scheme() == u"http" || u.scheme() == u"https") && !u.host().isEmpty() &&
           u.userInfo().isEmpty();
}

// The result is taken by value, so the coroutine's own frame holds it across the wait, whatever
// the caller does with its copy.
QCoro::Task<bool> djYayinSonucuGoster(QWidget *baglam, DjYayinSonucu s, bool duzenleme) {
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("djYayinSonucu"));
    kutu->setAttribute(Qt::WA_StyledBackground);
    // The rule is bound to the object name, so the white fill and the round corners stay on the
    // box and do not spread to the labels inside it.
    kutu->setStyleSheet(djStil(QStringLiteral("#djYayinSonucu{background:{beyaz};border-radius:16px;}")));
    kutu->setFixedWidth(480);
    auto *d = dpxDikeyDuzen(kutu, 10, {20, 18, 20, 16});
    const DjSonucBasligi b = djSonucBasligi(s, duzenleme);
    auto *bas = new QHBoxLayout;
    bas->addWidget(new IkonEtiketi(b.ikon, 18, QColor::fromRgba(b.renk)));
    auto *bt = new QLabel(b.metin);
    bt->setObjectName(QStringLiteral("sonucBasligi"));
    bt->setStyleSheet(
        QStringLiteral("font-size:16px;font-weight:700;color:%1;").arg(QColor::fromRgba(b.renk).name()));
    bas->addWidget(bt, 1);
    d->addLayout(bas);
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("sonucGovdesi"));
    govde->setStyleSheet(QStringLiteral("#sonucGovdesi{background:transparent;}"));
    auto *g = dpxDikeyDuzen(govde, 8);
    if (!s.mesaj.isEmpty()) {
        auto *m = new QLabel(s.mesaj);
        m->setWordWrap(true);
        // A QLabel left to itself guesses whether its text is rich; plain format shows markup
        // characters in the message as they are.
        m->setTextFormat(Qt::PlainText);
        m->setStyleSheet(djStil(QStringLiteral("color:{gri700};")));
        g->addWidget(m);
    }
    for (const DjYayinSatiri &r : s.sonuc) {
        auto *satir = new QWidget;
        satir->setObjectName(QStringLiteral("sonucSatiri"));
        auto *ss = dpxYatayDuzen(satir);
        ss->addWidget(new IkonEtiketi(Ikon{r.ok ? char32_t(0xf00c) : char32_t(0xf00d)}, 13,
                                      r.ok ? QColor::fromRgba(Tema::Palet::yesil700)
                                           : QColor::fromRgba(Tema::Palet::kirmizi600)));
        auto *t = new QLabel(djSonucSatiri(r));
        t->setTextFormat(Qt::PlainText);
        t->setWordWrap(true);
        ss->addWidget(t, 1);
        // A permalink that fails the check only loses its link; the account's line with its
        // outcome is still shown.
        if (!r.permalink.isEmpty() && djAcilabilirBaglanti(r.permalink)) {
            const QString adres = r.permalink;
            ss->addWidget(new DpxBaglanti(QStringLiteral("Aç →"), [adres] { siteyiAc(adres); }));
        }
        g->addWidget(satir);
    }
    if (const QString not_ = djSonucNotu(s); !not_.isEmpty()) {
        auto *n = new QLabel(not_);
        n->setObjectName(QStringLiteral("sonucNotu"));
        n->setWordWrap(true);
        n->setStyleSheet(
            djStil(QStringLiteral("background:{turuncu50};border:1px solid {turuncu200};border-radius:8px;"
                                  "padding:8px;color:{turuncu800};")));
        g->addWidget(n);
    }
    if (!s.onayLink.isEmpty()) {
        g->addWidget(new QLabel(QStringLiteral("<b>Müşteri onay bağlantısı</b>")));
        auto *sat = new QHBoxLayout;
        auto *l = new QLabel(s.onayLink);
        l->setObjectName(QStringLiteral("onayBaglantisi"));
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
        sat->addWidget(l, 1);
        const QString link = s.onayLink;
        // The copy works from its own string and does not need the box. Only the notice is
        // anchored to the box, so it is skipped when the box is already gone.
        QPointer<QWidget> k(kutu);
        sat->addWidget(new DpxDugme({.etiket = QStringLiteral("Kopyala"), .eylem = [k, link] {
                                         QApplication::clipboard()->setText(link);
                                         if (k)
                                             dpxBildirim(k, QStringLiteral("Onay bağlantısı kopyalandı"));
                                     }}));
        g->addLayout(sat);
    }
    auto *kaydir = dpxKaydirmaAlani();
    kaydir->setWidget(govde);
    kaydir->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    kaydir->viewport()->setAutoFillBackground(false);
    kaydir->setMaximumHeight(420);
    // Read after the last row is in, since the hint depends on the content. A body of 200 px gets
    // a minimum of 204 and shows without scrolling; one of 600 px is held at 420 and scrolls,
    // which keeps the buttons in view.
    kaydir->setMinimumHeight(std::min(420, govde->sizeHint().height() + 4));
    d->addWidget(kaydir);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    // This button exists only after an edit, so the result for a publish is false however the box
    // is closed.
    if (duzenleme)
        alt->addWidget(new DpxDugme({.etiket = QStringLiteral("Takvime dön"), .eylem = [kutu] {
                                         dpxDiyalogKapat(kutu, QStringLiteral("takvim"));
                                     }}));
    alt->addWidget(new DpxDugme({.etiket = QStringLiteral("Tamam"), .birincil = true, .eylem = [kutu] {
                                     dpxDiyalogKapat(kutu, {});
                                 }}));
    d->addLayout(alt);
    DpxDiyalogAyari ayar;
    // The box is not used after this wait. "Tamam" closes with an empty QVariant, whose text is
    // empty and so differs from "takvim", giving false.
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu, ayar);
    co_return sonuc.toString() == u"takvim";
}

} // namespace tarvix
