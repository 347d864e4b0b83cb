#include "dpx_modul_baslik.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kGeri{0xf060};

int sira(const QList<DpxSekme> &sekmeler, const QString &anahtar) {
    for (int i = 0; i < sekmeler.size(); ++i)
        if (sekmeler[i].anahtar == anahtar)
            return i;
    return -1;
}

// The subtitle: on one line while the header has the room for it, its words wrapping onto a
// second line in a narrow window, so a long one never makes the page wider than its view (the
// header's flow gives its block no more than the line and asks the block's height for that).
class AltBaslikEtiketi : public QLabel {
public:
    AltBaslikEtiketi(const QString &metin, int piksel, QRgb renk, QWidget *ust) : QLabel(metin, ust) {
        setTextFormat(Qt::PlainText);
        QFont f = font();
        f.setPixelSize(piksel);
        f.setWeight(QFont::Normal);
        setFont(f);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(renk));
        setPalette(p);
        setWordWrap(true);
    }

    // A wrapping label would ask for a width of its own choosing: this one asks for its line.
    QSize sizeHint() const override {
        const QMargins k = contentsMargins();
        const int en = fontMetrics().horizontalAdvance(text()) + 2 * margin() + k.left() + k.right() + 1;
        return {en, heightForWidth(en)};
    }
};

} // namespace

DpxModulBaslik::DpxModulBaslik(Ayar ayar, QWidget *ust)
    : DpxKart(nullptr, new QWidget, QMargins(), ust), seciliAnahtar_(ayar.seciliAnahtar) {
    setObjectName(QStringLiteral("modulBaslik"));
    QWidget *g = govde();
    auto *dis = dpxDikeyDuzen(g, 0, {18, 14, 18, ayar.sekmeler.isEmpty() ? 14 : 0});

    auto *ustSatir = new QWidget(g);
    ustSatir_ = ustSatir;
    ustSatir->setObjectName(QStringLiteral("baslikSatiri"));
    auto *dizi = new SarmaliDuzen(12, 10, true, ustSatir);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->satirHizasiAyarla(ayar.eylemHizasi);

    auto *sol = new QWidget(ustSatir);
    sol->setObjectName(QStringLiteral("baslikBlogu"));
    auto *solDizi = dpxYatayDuzen(sol, 12);
    if (ayar.geri) {
        auto *d = new DpxDugme(
            {.simge = kGeri, .eylem = ayar.geri, .ipucu = QStringLiteral("Geri"), .ic = QMargins(9, 7, 9, 7)},
            sol);
        d->setObjectName(QStringLiteral("geri"));
        solDizi->addWidget(d);
    }
    auto *karo = new QLabel(sol);
    karo->setFixedSize(40, 40);
    karo->setAlignment(Qt::AlignCenter);
    karo->setFont(ikonYaziTipi(ayar.simge.stil, 17));
    karo->setText(tarvix::ikon(ayar.simge.kod));
    karo->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:10px;")
                            .arg(Tema::stilRengi(Tema::Palet::mavi50), Tema::stilRengi(Tema::birincil)));
    solDizi->addWidget(karo);
    auto *yazilar = dpxDikeyDuzen(nullptr, 2);
    auto *baslik = dpxPikselEtiketi(ayar.baslik, 20, QFont::Bold, Tema::Palet::gri900, sol);
    baslik->setObjectName(QStringLiteral("baslik"));
    yazilar->addWidget(baslik);
    auto *alt = new AltBaslikEtiketi(ayar.altBaslik, 13, Tema::Palet::gri500, sol);
    alt->setObjectName(QStringLiteral("altBaslik"));
    altBaslik_ = alt;
    yazilar->addWidget(alt);
    solDizi->addLayout(yazilar);
    dizi->addWidget(sol);

    ayar.eylemler.removeAll(nullptr);
    if (!ayar.eylemler.isEmpty()) {
        auto *sag = new QWidget(ustSatir);
        eylemler_ = sag;
        sag->setObjectName(QStringLiteral("eylemler"));
        auto *sagDizi = new SarmaliDuzen(8, 8, false, sag);
        sagDizi->setContentsMargins(0, 0, 0, 0);
        for (QWidget *e : ayar.eylemler) {
            e->setParent(sag);
            sagDizi->addWidget(e);
        }
        dizi->addWidget(sag);
    }
    dis->addWidget(ustSatir);

    if (ayar.sekmeler.isEmpty())
        return;
    dis->addSpacing(10);
    sekmeAraligi_ = dis->itemAt(dis->count() - 1)->spacerItem();
    basligiAtlanabilir_ = !ayar.geri && ayar.eylemler.isEmpty();
    auto secildi = ayar.sekmeSecildi;
    // The strip's own tabs: they may be replaced later (sekmeleriAyarla).
    serit_ = new DpxSekmeSeridi({.sekmeler = ayar.sekmeler,
                                 .secili = sira(ayar.sekmeler, seciliAnahtar_),
                                 .secildi =
                                     [this, secildi](int i) {
                                         if (secildi && serit_ && i >= 0 && i < serit_->sekmeler().size()) {
                                             const DpxSekme sekme = serit_->sekmeler().at(i);
                                             secildi(sekme);
                                         }
                                     },
                                 .altCizgi = false,
                                 .saydam = true},
                                g);
    dis->addWidget(serit_);
}

QSize DpxModulBaslik::sizeHint() const {
    QSize s = DpxKart::sizeHint();
    // A card's height is capped at its size hint; without this, actions that went to a second
    // line under the title would be cut off at a narrow width.
    if (width() > 0 && hasHeightForWidth())
        s.setHeight(std::max(s.height(), heightForWidth(width())));
    return s;
}

void DpxModulBaslik::resizeEvent(QResizeEvent *olay) {
    DpxKart::resizeEvent(olay);
    if (olay->oldSize().width() != olay->size().width())
        updateGeometry();
}

void DpxModulBaslik::eylemleriGosterAyarla(bool goster) {
    if (!eylemler_ || eylemler_->isHidden() != goster)
        return;
    eylemler_->setVisible(goster);
    updateGeometry();
}

void DpxModulBaslik::sikiAyarla(bool siki) {
    if (siki == siki_)
        return;
    siki_ = siki;
    altBaslik_->setVisible(!siki);
    if (basligiAtlanabilir_) {
        ustSatir_->setVisible(!siki);
        sekmeAraligi_->changeSize(0, siki ? 0 : 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
        govde()->layout()->setContentsMargins(18, siki ? 4 : 14, 18, 0);
    }
    govde()->layout()->invalidate();
    updateGeometry();
}

void DpxModulBaslik::sekmeleriAyarla(QList<DpxSekme> sekmeler) {
    if (serit_)
        serit_->sekmeleriAyarla(std::move(sekmeler));
}

void DpxModulBaslik::seciliAnahtarAyarla(const QString &anahtar) {
    seciliAnahtar_ = anahtar;
    if (serit_)
        serit_->seciliAyarla(sira(serit_->sekmeler(), anahtar));
}

} // namespace tarvix
