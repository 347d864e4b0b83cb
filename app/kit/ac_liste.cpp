#include "ac_liste.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"

#include "ac_liste_modeli.h"
#include "ac_satir.h"
#include "dpx_yazi.h"
#include "dpx_yuvarlak_kutu.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr qreal kKose = 9;
constexpr int kDikeyIc = 5; // keeps the row backgrounds inside the rounded corners
constexpr QRgb kKenar = Tema::Palet::kul200;
constexpr QRgb kBosRengi = Tema::Palet::gri400;

} // namespace

AcListe::AcListe(AcListeModeli *model, QWidget *pencere)
    : QWidget(pencere), model_(model), gorunum_(new QListView(this)), bos_(new QLabel(this)) {
    setObjectName(QStringLiteral("dpxAcListe"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);

    auto *golge = new QGraphicsDropShadowEffect(this);
    golge->setBlurRadius(18);
    golge->setOffset(0, 4);
    golge->setColor(QColor::fromRgba(Tema::saydam(Tema::menuGolgesi, 36)));
    setGraphicsEffect(golge);

    auto *duzen = dpxDikeyDuzen(this, 0, {1, kDikeyIc, 1, kDikeyIc});

    gorunum_->setObjectName(QStringLiteral("dpxAcListeGorunumu"));
    gorunum_->setModel(model_);
    gorunum_->setItemDelegate(new AcSatir(gorunum_));
    gorunum_->setFrameShape(QFrame::NoFrame);
    gorunum_->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    gorunum_->viewport()->setAutoFillBackground(false);
    gorunum_->setSelectionMode(QAbstractItemView::NoSelection);
    gorunum_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gorunum_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gorunum_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    gorunum_->setMouseTracking(true);
    gorunum_->viewport()->setAttribute(Qt::WA_Hover);
    gorunum_->viewport()->setCursor(Qt::PointingHandCursor);
    for (QWidget *parca : {static_cast<QWidget *>(gorunum_), gorunum_->viewport(),
                           static_cast<QWidget *>(gorunum_->verticalScrollBar())})
        parca->setFocusPolicy(Qt::NoFocus);
    connect(gorunum_, &QListView::clicked, this, [this](const QModelIndex &sira) {
        if (sira.isValid())
            Q_EMIT satirTiklandi(sira.row());
    });
    duzen->addWidget(gorunum_);

    bos_->setObjectName(QStringLiteral("dpxAcListeBos"));
    bos_->setText(QString::fromUtf8(kBosMetin));
    bos_->setFont(dpxYazi(12.2));
    bos_->setContentsMargins(12, 5, 12, 5);
    QPalette palet = bos_->palette();
    palet.setColor(QPalette::WindowText, QColor(kBosRengi));
    bos_->setPalette(palet);
    duzen->addWidget(bos_);
    hide();
}

int AcListe::icerikYuksekligi() const {
    const int satirSayisi = model_->rowCount();
    if (satirSayisi == 0)
        return bos_->sizeHint().height();
    int toplam = 0;
    for (int i = 0; i < satirSayisi && toplam < kEnFazlaYukseklik; ++i)
        toplam += gorunum_->sizeHintForRow(i);
    return toplam;
}

void AcListe::yerlestir(QPoint solUst, int genislik) {
    const bool bosMu = model_->rowCount() == 0;
    gorunum_->setVisible(!bosMu);
    bos_->setVisible(bosMu);
    const int yukseklik = std::min(icerikYuksekligi() + 2 * kDikeyIc, kEnFazlaYukseklik);
    setGeometry(solUst.x(), solUst.y(), std::max(genislik, 0), yukseklik);
    raise();
    show();
}

void AcListe::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    dpxYuvarlakKutuDuzCiz(ressam, QRectF(rect()), kKose, QColor(kKenar), QColor(Tema::Palet::beyaz));
}

} // namespace tarvix
