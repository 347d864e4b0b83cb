#include "app/ekranlar/kasa/ks_palet.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The light set is the theme's colours throughout; the dark one takes those the theme has and keeps
// its deeper navies and the warning's amber of its own. A change of a theme colour so reaches the
// till as well.
KsPalet acikPalet() {
    KsPalet p;
    p.koyu = false;
    p.zemin = P::gri100;
    p.yuzey = P::beyaz;
    p.altYuzey = P::gri50;
    p.pasifKart = P::gri50;
    p.kenar = P::gri200;
    p.ayrac = P::gri200;
    p.satirAyrac = P::gri100;
    p.metin = P::gri900;
    p.ikincilMetin = P::gri600;
    p.soluk = P::gri400;
    p.ikincilSoluk = P::gri500;
    p.silik = P::gri300;
    p.pasifDugme = P::gri200;
    p.seciliSatir = P::mavi50;
    p.fiyat = P::mavi700;
    p.vurgu = P::mavi600;
    p.tehlike = P::kirmizi600;
    p.uyari = P::amber600;
    p.gorselZemin = P::gri100;
    p.ustCubuk = P::beyaz;
    p.ustCubukKenar = P::gri200;
    p.ustCubukMetin = P::gri900;
    p.ustDugme = P::gri700;
    p.okuyucuEtiket = P::gri500;
    p.ustDugmeUzerinde = P::gri100;
    p.marka = P::mavi600;
    p.okuyucuZemin = P::beyaz;
    p.okuyucuKenar = P::gri300;
    p.okuyucuMetin = P::gri900;
    p.okuyucuIpucu = P::gri400;
    p.tusZemin = P::gri100;
    p.tusKenar = P::gri300;
    p.tusMetin = P::gri600;
    return p;
}

KsPalet karanlikPalet() {
    KsPalet p;
    p.koyu = true;
    p.zemin = 0xFF0B1220;
    p.yuzey = 0xFF111A2E;
    p.altYuzey = 0xFF0E1627;
    p.pasifKart = 0xFF0F1729;
    p.kenar = P::gri800;
    p.ayrac = 0xFF1A2540;
    p.satirAyrac = 0xFF172036;
    p.metin = P::gri100;
    p.ikincilMetin = P::gri300;
    p.soluk = 0xFF8391A7;
    p.ikincilSoluk = P::gri400;
    p.silik = P::gri600;
    p.pasifDugme = P::gri800;
    p.seciliSatir = 0xFF172554;
    p.fiyat = P::mavi300;
    p.vurgu = P::mavi400;
    p.tehlike = P::kirmizi400;
    p.uyari = 0xFFFBBF24;
    p.gorselZemin = 0xFF0F1729;
    p.ustCubuk = 0xFF0E1627;
    p.ustCubukKenar = P::gri800;
    p.ustCubukMetin = P::gri100;
    p.ustDugme = P::gri300;
    p.okuyucuEtiket = P::gri400;
    p.ustDugmeUzerinde = Tema::saydam(P::beyaz, 0x1F); // white at 12 %
    p.marka = P::mavi400;
    p.okuyucuZemin = 0xFF0B1220;
    p.okuyucuKenar = P::gri700;
    p.okuyucuMetin = P::gri50;
    p.okuyucuIpucu = P::gri500;
    p.tusZemin = P::gri800;
    p.tusKenar = P::gri700;
    p.tusMetin = P::gri300;
    return p;
}

QColor r(QRgb renk) {
    return QColor::fromRgba(renk);
}

QString s(QRgb renk) {
    return Tema::stilRengi(renk);
}

// What the dark theme adds to the application's style sheet for the subtree.
QString koyuStilEki(const KsPalet &p, bool cizgiliDugmeVar) {
    QString ek;
    if (cizgiliDugmeVar) {
        ek += QStringLiteral("QPushButton { background: %1; color: %2; border-color: %3; }\n")
                  .arg(s(p.yuzey), s(p.ikincilMetin), s(p.kenar));
        ek += QStringLiteral("QPushButton:disabled { color: %1; border-color: %2; }\n")
                  .arg(s(p.soluk), s(p.kenar));
    }
    ek += QStringLiteral(
              "QLineEdit, QTextEdit, QPlainTextEdit { background: %1; color: %2; border-color: %3; }\n")
              .arg(s(p.yuzey), s(p.metin), s(p.kenar));
    ek += QStringLiteral("QScrollBar::handle { background: %1; }\n").arg(s(Tema::saydam(P::beyaz, 0x38)));
    ek += QStringLiteral("QToolTip { background: %1; color: %2; border: 1px solid %3; }\n")
              .arg(s(p.kenar), s(p.metin), s(p.ayrac));
    return ek;
}

} // namespace

const KsPalet &KsPalet::acik() {
    static const KsPalet p = acikPalet();
    return p;
}

const KsPalet &KsPalet::karanlik() {
    static const KsPalet p = karanlikPalet();
    return p;
}

const KsPalet &KsPalet::of(const QWidget *w) {
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *k = qobject_cast<const KsPaletKapsami *>(p))
            return k->palet();
    }
    return acik();
}

MasaustuTemasi KsPalet::tema(const MasaustuTemasi &taban) const {
    if (!koyu)
        return taban;
    MasaustuTemasi t = taban;
    QPalette &p = t.palet;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, r(zemin));
        p.setColor(g, QPalette::Base, r(yuzey));
        p.setColor(g, QPalette::AlternateBase, r(ayrac));
        p.setColor(g, QPalette::Button, r(yuzey));
        p.setColor(g, QPalette::Light, r(kenar));
        p.setColor(g, QPalette::Midlight, r(ayrac));
        p.setColor(g, QPalette::Mid, r(kenar));
        p.setColor(g, QPalette::Dark, r(kenar));
        p.setColor(g, QPalette::Shadow, r(P::siyah));
        p.setColor(g, QPalette::WindowText, r(metin));
        p.setColor(g, QPalette::Text, r(metin));
        p.setColor(g, QPalette::ButtonText, r(ikincilMetin));
        p.setColor(g, QPalette::BrightText, r(metin));
        p.setColor(g, QPalette::PlaceholderText, r(ikincilSoluk));
        p.setColor(g, QPalette::ToolTipBase, r(kenar));
        p.setColor(g, QPalette::ToolTipText, r(metin));
        p.setColor(g, QPalette::Highlight, r(P::mavi900));
        p.setColor(g, QPalette::HighlightedText, r(P::beyaz));
        p.setColor(g, QPalette::Link, r(vurgu));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, r(zemin));
    p.setColor(QPalette::Disabled, QPalette::Base, r(yuzey));
    p.setColor(QPalette::Disabled, QPalette::Button, r(yuzey));
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, r(soluk));
    const bool cizgili = taban.stilSayfasi.contains(QLatin1String("QPushButton"));
    t.stilSayfasi += koyuStilEki(*this, cizgili);
    return t;
}

QEvent::Type ksPaletOlayi() {
    static const QEvent::Type tur = QEvent::Type(QEvent::registerEventType());
    return tur;
}

KsPaletKapsami::KsPaletKapsami(const KsPalet &palet, QWidget *ust)
    : QWidget(ust), palet_(&KsPalet::sec(palet.koyu)) {
    temayiUygula();
}

void KsPaletKapsami::paletAyarla(const KsPalet &palet) {
    if (palet == *palet_)
        return;
    palet_ = &KsPalet::sec(palet.koyu);
    temayiUygula();
    // Children first learn of it, then paint: a child that rebuilds its labels on the event
    // paints once, with the new colours.
    const QList<QWidget *> altlar = findChildren<QWidget *>();
    for (QWidget *w : altlar) {
        QEvent olay(ksPaletOlayi());
        QCoreApplication::sendEvent(w, &olay);
    }
    for (QWidget *w : altlar)
        w->update();
    update();
    Q_EMIT paletDegisti();
}

void KsPaletKapsami::temayiUygula() {
    if (palet_->koyu) {
        // Only the additions: the application's own sheet still applies beneath them.
        const MasaustuTemasi taban = masaustuTemasi();
        const MasaustuTemasi koyu = palet_->tema(taban);
        setPalette(koyu.palet);
        setStyleSheet(koyu.stilSayfasi.mid(taban.stilSayfasi.size()));
    } else {
        setPalette(QPalette());
        setStyleSheet(QString());
    }
}

void KsPaletKapsami::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.fillRect(rect(), r(palet_->zemin));
}

} // namespace tarvix
