/*
 * Makes the card for a route that has no screen and keeps its texts in step with the menu. The
 * constructor builds the labels and the icon empty, then menuyuUygula fills them from the current
 * menu tree and again on each degisti signal of MenuDurumu. It looks up the module through
 * rotaninModulu and the title through rotaEtiketi, both by the route stored at construction.
 */
#include "app/ekranlar/yer_tutucu_karti.h"

#include "app/core/tema.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/yer_tutucu_dugmeleri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/svg_ikon.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"
#include "app/tarvix_shared/features/menu/rota_bul.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Searches from the exact to the general: the route as given, then the path rotaYolu takes from
// it, then the warehouse root. The result is none when no search hits, and also when the entry
// found carries no module.
std::optional<SunucuMenuModul> rotaninModulu(const SunucuMenuAgaci &agac, const QString &rota) {
    const QString yol = rotaYolu(rota);
    std::optional<RotaBilgisi> bilgi = rotaBul(agac, rota);
    if (!bilgi)
        bilgi = rotaBul(agac, yol);
    // Warehouse pages without an entry of their own still belong to the warehouse module.
    if (!bilgi && yol.startsWith(QLatin1String("/depo")))
        bilgi = rotaBul(agac, QStringLiteral("/depo"));
    return bilgi ? bilgi->modul : std::nullopt;
}

} // namespace

YerTutucuKarti::YerTutucuKarti(Kapsayici &kapsayici, QString rota, QWidget *ust)
    : QFrame(ust), rota_(std::move(rota)) {
    setObjectName(QStringLiteral("yerTutucuKarti"));
    setFixedWidth(kGenislik);
    // The selectors rely on the object names set here and on the icon box, so renaming either
    // drops its style. The placeholders go by number: %3, though first in the text, takes the
    // third colour.
    setStyleSheet(QStringLiteral("#yerTutucuKarti { background: %3; border: 1px solid %1; "
                                 "border-radius: 14px; } #ikonKutusu { background: %2; "
                                 "border-radius: 14px; }")
                      .arg(Tema::stilRengi(Tema::Palet::kul200), Tema::stilRengi(Tema::Palet::civit50),
                           Tema::stilRengi(Tema::Palet::beyaz)));
    auto *icerik = dpxDikeyDuzen(this, 8, {28, 28, 28, 24});

    auto *ikonKutusu = new QFrame(this);
    ikonKutusu->setObjectName(QStringLiteral("ikonKutusu"));
    ikonKutusu->setFixedSize(56, 56);
    auto *ikonYerlesimi = dpxDikeyDuzen(ikonKutusu);
    ikon_ = new SvgIkon(QString(), 26, QColor::fromRgba(Tema::Palet::civit600), ikonKutusu);
    ikonYerlesimi->addWidget(ikon_, 0, Qt::AlignCenter);
    icerik->addWidget(ikonKutusu, 0, Qt::AlignHCenter);

    baslik_ = new QLabel(this);
    baslik_->setObjectName(QStringLiteral("baslik"));
    // The title comes from the menu or the route; without this the label would guess whether the
    // text is markup.
    baslik_->setTextFormat(Qt::PlainText);
    baslik_->setAlignment(Qt::AlignCenter);
    baslik_->setWordWrap(true);
    QFont kalin = baslik_->font();
    kalin.setPixelSize(17);
    kalin.setBold(true);
    baslik_->setFont(kalin);
    icerik->addWidget(baslik_);

    modulEtiketi_ = new QLabel(this);
    modulEtiketi_->setObjectName(QStringLiteral("modulEtiketi"));
    modulEtiketi_->setTextFormat(Qt::PlainText);
    modulEtiketi_->setAlignment(Qt::AlignCenter);
    modulEtiketi_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(Tema::stilRengi(Tema::Palet::gri400)));
    icerik->addWidget(modulEtiketi_);

    auto *aciklama = new QLabel(QStringLiteral("Bu ekran masaüstü uygulamasında yeniden yazılıyor. O zamana "
                                               "kadar web panelinden kullanabilirsiniz."),
                                this);
    aciklama->setObjectName(QStringLiteral("aciklama"));
    aciklama->setWordWrap(true);
    aciklama->setAlignment(Qt::AlignCenter);
    aciklama->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
    icerik->addSpacing(4);
    icerik->addWidget(aciklama);
    icerik->addSpacing(12);
    icerik->addWidget(yerTutucuDugmeleri(kapsayici, rota_, this));

    MenuDurumu &menu = kapsayici.al<MenuDurumu>();
    // The signal tells of later changes only, so the tree already held is applied here. This needs
    // the labels and ikon_ to exist.
    menuyuUygula(menu.agac());
    connect(&menu, &MenuDurumu::degisti, this, &YerTutucuKarti::menuyuUygula);
}

void YerTutucuKarti::menuyuUygula(const SunucuMenuAgaci &agac) {
    const std::optional<SunucuMenuModul> modul = rotaninModulu(agac, rota_);
    const QString baslik = rotaEtiketi(agac, rota_).value_or(rota_);
    baslik_->setText(baslik);
    // The label is shown only when it adds something: module "Depo" under the title "Depo" is left
    // out. Its text is emptied as well as hidden, because modulEtiketi() returns that text.
    const bool etiketVar = modul && modul->etiket != baslik;
    modulEtiketi_->setText(etiketVar ? modul->etiket : QString());
    modulEtiketi_->setVisible(etiketVar);
    ikon_->svgAyarla(modul ? modul->ikonSvg : QString());
}

QString YerTutucuKarti::baslik() const {
    return baslik_->text();
}

QString YerTutucuKarti::modulEtiketi() const {
    return modulEtiketi_->text();
}

QString YerTutucuKarti::ikonSvg() const {
    return ikon_->svg();
}

void yerTutucuKartiniOrtala(QWidget *ekran, YerTutucuKarti *kart) {
    // Centred by stretches in a row rather than by alignment: a vertical layout asks an aligned
    // item for its height at the layout's whole width, where the texts wrap into fewer lines,
    // and the card came out too short, its buttons squeezed to a sliver.
    auto *satir = new QHBoxLayout;
    satir->addStretch();
    satir->addWidget(kart);
    satir->addStretch();
    // ekran must not have a layout yet, since this one is installed on it. The card becomes a
    // child of ekran and is deleted with it.
    auto *dis = new QVBoxLayout(ekran);
    dis->addStretch();
    dis->addLayout(satir);
    dis->addStretch();
}

} // namespace tarvix
