#include "app/ekranlar/kasa/ks_palet.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>

namespace tarvix {

namespace {

KsPalet acikPalet() {
    KsPalet p;
    p.koyu = false;
    p.zemin = 0xFFF1F5F9;
    p.yuzey = 0xFFFFFFFF;
    p.altYuzey = 0xFFF8FAFC;
    p.pasifKart = 0xFFF8FAFC;
    p.kenar = 0xFFE2E8F0;
    p.ayrac = 0xFFE2E8F0;
    p.satirAyrac = 0xFFF1F5F9;
    p.metin = 0xFF0F172A;
    p.ikincilMetin = 0xFF475569;
    p.soluk = 0xFF94A3B8;
    p.ikincilSoluk = 0xFF64748B;
    p.silik = 0xFFCBD5E1;
    p.pasifDugme = 0xFFE2E8F0;
    p.seciliSatir = 0xFFEFF6FF;
    p.fiyat = 0xFF1D4ED8;
    p.vurgu = 0xFF2563EB;
    p.tehlike = 0xFFDC2626;
    p.uyari = 0xFFD97706;
    p.gorselZemin = 0xFFF1F5F9;
    p.ustCubuk = 0xFFFFFFFF;
    p.ustCubukKenar = 0xFFE2E8F0;
    p.ustCubukMetin = 0xFF0F172A;
    p.ustDugme = 0xFF334155;
    p.okuyucuEtiket = 0xFF64748B;
    p.ustDugmeUzerinde = 0xFFF1F5F9;
    p.marka = 0xFF2563EB;
    p.okuyucuZemin = 0xFFFFFFFF;
    p.okuyucuKenar = 0xFFCBD5E1;
    p.okuyucuMetin = 0xFF0F172A;
    p.okuyucuIpucu = 0xFF94A3B8;
    p.tusZemin = 0xFFF1F5F9;
    p.tusKenar = 0xFFCBD5E1;
    p.tusMetin = 0xFF475569;
    return p;
}

KsPalet karanlikPalet() {
    KsPalet p;
    p.koyu = true;
    p.zemin = 0xFF0B1220;
    p.yuzey = 0xFF111A2E;
    p.altYuzey = 0xFF0E1627;
    p.pasifKart = 0xFF0F1729;
    p.kenar = 0xFF1E293B;
    p.ayrac = 0xFF1A2540;
    p.satirAyrac = 0xFF172036;
    p.metin = 0xFFF1F5F9;
    p.ikincilMetin = 0xFFCBD5E1;
    p.soluk = 0xFF8391A7;
    p.ikincilSoluk = 0xFF94A3B8;
    p.silik = 0xFF475569;
    p.pasifDugme = 0xFF1E293B;
    p.seciliSatir = 0xFF172554;
    p.fiyat = 0xFF93C5FD;
    p.vurgu = 0xFF60A5FA;
    p.tehlike = 0xFFF87171;
    p.uyari = 0xFFFBBF24;
    p.gorselZemin = 0xFF0F1729;
    p.ustCubuk = 0xFF0E1627;
    p.ustCubukKenar = 0xFF1E293B;
    p.ustCubukMetin = 0xFFF1F5F9;
    p.ustDugme = 0xFFCBD5E1;
    p.okuyucuEtiket = 0xFF94A3B8;
    p.ustDugmeUzerinde = Tema::saydam(0xFFFFFFFF, 0x1F); // white at 12 %
    p.marka = 0xFF60A5FA;
    p.okuyucuZemin = 0xFF0B1220;
    p.okuyucuKenar = 0xFF334155;
    p.okuyucuMetin = 0xFFF8FAFC;
    p.okuyucuIpucu = 0xFF64748B;
    p.tusZemin = 0xFF1E293B;
    p.tusKenar = 0xFF334155;
    p.tusMetin = 0xFFCBD5E1;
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
    ek += QStringLiteral("QScrollBar::handle { background: %1; }\n").arg(s(Tema::saydam(0xFFFFFFFF, 0x38)));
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
        p.setColor(g, QPalette::Shadow, QColor(0, 0, 0));
        p.setColor(g, QPalette::WindowText, r(metin));
        p.setColor(g, QPalette::Text, r(metin));
        p.setColor(g, QPalette::ButtonText, r(ikincilMetin));
        p.setColor(g, QPalette::BrightText, r(metin));
        p.setColor(g, QPalette::PlaceholderText, r(ikincilSoluk));
        p.setColor(g, QPalette::ToolTipBase, r(kenar));
        p.setColor(g, QPalette::ToolTipText, r(metin));
        p.setColor(g, QPalette::Highlight, QColor(0xFF1E3A8A));
        p.setColor(g, QPalette::HighlightedText, QColor(Qt::white));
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
