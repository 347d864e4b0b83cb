#include "app/kabuk/arama_alani.h"

#include "app/asistan/zelpa_orb.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/kenar_cizim.h"
#include "app/kabuk/menu_cipi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/svg_ikon.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

constexpr QRgb kTuruncuKenar = Tema::Palet::marka300;
constexpr QRgb kAcikZemin = Tema::kabukUzerinde;
constexpr QRgb kKenar = Tema::kabukCizgisi;
constexpr QRgb kVurgu = Tema::kenarUzerinde;
constexpr QRgb kKutu = Tema::Palet::kul100;
constexpr QRgb kGriMetin = Tema::Palet::kul500;
constexpr QRgb kKoyuMetin = Tema::metin;
constexpr int kSatirYuksekligi = 48;

const QString kDonusSvg = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"#000\" "
    "stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"
    "<polyline points=\"9 10 4 15 9 20\"/><path d=\"M20 4v7a4 4 0 0 1-4 4H4\"/></svg>");

using kenar::yazi;

// One row: the icon in its box, title over subtitle, and the return key when highlighted.
class AramaSatiri : public QWidget {
public:
    AramaSatiri(const Komut &komut, int indeks, TokensizIstemci &gorseller, QWidget *ust)
        : QWidget(ust), komut_(komut), indeks_(indeks) {
        // Painted rather than built of labels: the name is what assistive tools read.
        setAccessibleName(komut.baslik);
        setAccessibleDescription(komut.altBaslik);
        setFixedHeight(kSatirYuksekligi);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setMouseTracking(true);
        dogumKonumu_ = QCursor::pos();
        const QRect kutu = ikonKutusu();
        switch (komut.ikon.tur) {
        case KomutIkonu::Tur::cip: {
            auto *cip = new MenuCipi(komut.ikon.pazaryeri, komut.ikon.cipIkon, this);
            cip->move(kutu.center() - QPoint(MenuCipi::kBoyut.width() / 2, MenuCipi::kBoyut.height() / 2));
            cip->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        }
        case KomutIkonu::Tur::orb: {
            auto *orb = new ZelpaOrb(int(komut.ikon.boyut), false, this);
            orb->move(kutu.center() - QPoint(orb->width() / 2, orb->height() / 2) + QPoint(1, 1));
            break;
        }
        case KomutIkonu::Tur::urunGorseli:
            if (komut.ikon.gorsel) {
                resim_ = gorseller.onbellekte(*komut.ikon.gorsel);
                if (resim_.isNull())
                    gorselYukle(this, &gorseller, *komut.ikon.gorsel);
            }
            break;
        default:
            break;
        }
    }

    int indeks() const { return indeks_; }
    void vurguAyarla(bool v) {
        if (v != vurgulu_) {
            vurgulu_ = v;
            update();
        }
    }
    std::function<void(int)> calistir;
    std::function<void(int)> uzerinde;

protected:
    // The list is rebuilt as one types, so a row can be laid under a pointer that rests there and
    // get an Enter without the pointer moving; taking the highlight then would make the Enter key
    // run a row the user never pointed at. Only a pointer that has moved since the row came takes it.
    void enterEvent(QEnterEvent *olay) override { isaretlendi(olay->globalPosition().toPoint()); }
    void mouseMoveEvent(QMouseEvent *olay) override { isaretlendi(olay->globalPosition().toPoint()); }
    void mousePressEvent(QMouseEvent *olay) override {
        olay->accept();
        // The row may be gone when the action returns (the list is rebuilt).
        if (const auto eylem = calistir)
            eylem(indeks_);
    }

    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (vurgulu_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(kVurgu));
            p.drawRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 8, 8);
        }
        const QRect kutu = ikonKutusu();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kKutu));
        p.drawRoundedRect(kutu, 7, 7);
        ikonCiz(p, kutu);

        const int sol = kutu.right() + 12;
        const int sag = width() - (vurgulu_ ? 40 : 14);
        const QFont baslikYazi = yazi(13.5, 600);
        const QFont altYazi = yazi(11.5, 400);
        p.setFont(baslikYazi);
        p.setPen(QColor(kKoyuMetin));
        const QRect baslikAlani(sol, 7, sag - sol, 19);
        p.drawText(baslikAlani, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(baslikYazi).elidedText(komut_.baslik, Qt::ElideRight, baslikAlani.width()));
        p.setFont(altYazi);
        p.setPen(QColor(kGriMetin));
        const QRect altAlan(sol, 26, sag - sol, 16);
        p.drawText(altAlan, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(altYazi).elidedText(komut_.altBaslik, Qt::ElideRight, altAlan.width()));
        if (vurgulu_) {
            const QImage donus =
                SvgIkon::ciz(kDonusSvg, 14, QColor(Tema::Palet::kul400), devicePixelRatioF());
            p.drawImage(QRectF(width() - 32, (height() - 14) / 2.0, 14, 14), donus);
        }
    }

private:
    void isaretlendi(QPoint konum) {
        if (konum == dogumKonumu_ || vurgulu_ || !uzerinde)
            return;
        uzerinde(indeks_);
    }

    QRect ikonKutusu() const { return QRect(14, (kSatirYuksekligi - 30) / 2, 30, 30); }

    void ikonCiz(QPainter &p, const QRect &kutu) {
        const KomutIkonu &ikon = komut_.ikon;
        switch (ikon.tur) {
        case KomutIkonu::Tur::svg: {
            const int b = int(ikon.boyut);
            const QImage resim = SvgIkon::ciz(ikon.svg, b, QColor(ikon.renk), devicePixelRatioF());
            const QRectF hedef(kutu.center().x() - b / 2.0 + 0.5, kutu.center().y() - b / 2.0 + 0.5, b, b);
            if (!resim.isNull())
                p.drawImage(hedef, resim);
            else
                tarvix::ikonCiz(p, hedef, {0xF111, IkonStili::Cizgi}, b * 0.8, QColor(ikon.renk)); // circle
            break;
        }
        case KomutIkonu::Tur::glif:
            tarvix::ikonCiz(p, kutu, ikon.glif, ikon.boyut, QColor(ikon.renk));
            break;
        case KomutIkonu::Tur::urunGorseli:
            if (!resim_.isNull()) {
                QPainterPath yol;
                yol.addRoundedRect(kutu, 6, 6);
                p.save();
                p.setClipPath(yol);
                const QSize kapla = resim_.size().scaled(kutu.size(), Qt::KeepAspectRatioByExpanding);
                p.drawImage(QRect(kutu.center() - QPoint(kapla.width() / 2, kapla.height() / 2), kapla),
                            resim_);
                p.restore();
            } else {
                tarvix::ikonCiz(p, kutu, {0xF466, IkonStili::Dolu}, 13, QColor(kGriMetin)); // box
            }
            break;
        default:
            break;
        }
    }

    static QCoro::Task<> gorselYukle(AramaSatiri *satir, TokensizIstemci *gorseller, QUrl adres) {
        QPointer<AramaSatiri> ben(satir);
        const QImage resim = co_await gorseller->gorselYukle(adres);
        if (ben && !resim.isNull()) {
            ben->resim_ = resim;
            ben->update();
        }
    }

    Komut komut_;
    int indeks_;
    QImage resim_;
    bool vurgulu_ = false;
    QPoint dogumKonumu_;
};

QLabel *kucukBaslik(const QString &metin, QWidget *ust) {
    auto *etiket = dpxDuzEtiket(metin, ust);
    etiket->setObjectName(QStringLiteral("aramaGrupBasligi"));
    etiket->setFont(yazi(10.5, 700));
    etiket->setStyleSheet(
        QStringLiteral("color: %1; padding: 8px 14px 2px 14px;").arg(Tema::stilRengi(Tema::Palet::kul400)));
    etiket->setFocusPolicy(Qt::NoFocus);
    return etiket;
}

} // namespace

AramaSonuclari::AramaSonuclari(TokensizIstemci &gorseller, QWidget *ust)
    : QFrame(ust), gorseller_(gorseller) {
    setObjectName(QStringLiteral("aramaSonuclari"));
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(kGenislik);
    setStyleSheet(QStringLiteral("#aramaSonuclari { background: %1; border: 1px solid %2; "
                                 "border-radius: 12px; }")
                      .arg(Tema::stilRengi(Tema::yuzey), Tema::stilRengi(Tema::kabukCizgisi)));
    auto *golge = new QGraphicsDropShadowEffect(this);
    golge->setBlurRadius(24);
    golge->setOffset(0, 8);
    golge->setColor(QColor::fromRgba(Tema::saydam(Tema::menuGolgesi, 40)));
    setGraphicsEffect(golge);

    auto *dis = dpxDikeyDuzen(this, -1, {1, 6, 1, 6});
    kaydirma_ = dpxDikeyKaydirma(this);
    kaydirma_->setFocusPolicy(Qt::NoFocus);
    kaydirma_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    kaydirma_->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: %1; }")
            .arg(Tema::stilRengi(Tema::yuzey)));
    icerik_ = new QWidget;
    icerik_->setFocusPolicy(Qt::NoFocus);
    duzen_ = dpxDikeyDuzen(icerik_, 0);
    kaydirma_->setWidget(icerik_);
    dis->addWidget(kaydirma_);
}

void AramaSonuclari::goster(const QList<Komut> &satirlar, bool araniyor, int vurgulu,
                            std::function<void(int)> calistir, std::function<void(int)> uzerinde) {
    calistir_ = std::move(calistir);
    uzerinde_ = std::move(uzerinde);
    QStringList imza;
    for (const Komut &k : satirlar)
        imza << k.grup + u'\x1f' + k.baslik + u'\x1f' + k.altBaslik;
    imza << (araniyor ? QStringLiteral("araniyor") : QString());
    // Moving the highlight keeps the rows; only other rows, or another status, rebuild them.
    if (imza != imza_) {
        imza_ = imza;
        yenidenKur(satirlar, araniyor);
    }
    vurgulu_ = satirlar.isEmpty() ? -1 : std::clamp(vurgulu, 0, int(satirlar.size()) - 1);
    for (QWidget *w : satirlar_) {
        auto *satir = static_cast<AramaSatiri *>(w);
        satir->calistir = calistir_;
        satir->uzerinde = uzerinde_;
        satir->vurguAyarla(satir->indeks() == vurgulu_);
        if (satir->indeks() == vurgulu_)
            kaydirma_->ensureWidgetVisible(satir, 0, 0);
    }
}

void AramaSonuclari::yenidenKur(const QList<Komut> &satirlar, bool araniyor) {
    satirlar_.clear();
    while (QLayoutItem *oge = duzen_->takeAt(0)) {
        // A row may be the one whose click is being handled right now.
        if (QWidget *w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
    // Children added to a list that is already on screen stay hidden until shown, and the
    // layout leaves hidden children out of its height: each piece is shown as it is added.
    const auto ekle = [this](QWidget *w) {
        duzen_->addWidget(w);
        w->show();
    };
    QString oncekiGrup;
    for (int i = 0; i < satirlar.size(); ++i) {
        const Komut &k = satirlar.at(i);
        if (i == 0 || k.grup != oncekiGrup)
            ekle(kucukBaslik(k.grup, icerik_));
        oncekiGrup = k.grup;
        auto *satir = new AramaSatiri(k, i, gorseller_, icerik_);
        ekle(satir);
        satirlar_.append(satir);
    }
    if (satirlar.isEmpty() || araniyor) {
        auto *durum =
            new QLabel(araniyor ? QStringLiteral("Aranıyor…") : QStringLiteral("Sonuç yok"), icerik_);
        durum->setObjectName(QStringLiteral("aramaDurumu"));
        durum->setFont(yazi(12.5, 500));
        durum->setStyleSheet(
            QStringLiteral("color: %1; padding: 12px 14px;").arg(Tema::stilRengi(Tema::Palet::kul500)));
        ekle(durum);
    }
    duzen_->activate();
    // The rows take the list's width. Sized to its own hint, the content would be as narrow as
    // its widest heading, and a list rebuilt while hidden (reopened after a query) could show
    // its rows squeezed to that width until the next change.
    icerigiYay();
    const QMargins dis = layout()->contentsMargins();
    istenenYukseklik_ =
        std::min(duzen_->sizeHint().height() + dis.top() + dis.bottom() + 2, kEnFazlaYukseklik);
    yukseklikSiniriAyarla(yukseklikSiniri_);
}

void AramaSonuclari::icerigiYay() {
    icerik_->resize(kaydirma_->viewport()->width(), duzen_->sizeHint().height());
}

void AramaSonuclari::showEvent(QShowEvent *olay) {
    QFrame::showEvent(olay);
    // The viewport has its width once the list is laid out for showing.
    icerigiYay();
}

void AramaSonuclari::yukseklikSiniriAyarla(int sinir) {
    yukseklikSiniri_ = sinir;
    // Never so short that not even one row shows; the list scrolls for the rest.
    const int enAz = std::min(istenenYukseklik_, kSatirYuksekligi + 40);
    setFixedHeight(std::max(enAz, std::min(istenenYukseklik_, sinir)));
}

QStringList AramaSonuclari::basliklar() const {
    QStringList sonuc;
    // Pieces of the previous rows wait hidden for their deletion.
    for (const QLabel *l : icerik_->findChildren<QLabel *>(QStringLiteral("aramaGrupBasligi")))
        if (!l->isHidden())
            sonuc << l->text();
    return sonuc;
}

QStringList AramaSonuclari::satirBasliklari() const {
    QStringList sonuc;
    for (int i = 0; i < imza_.size() - 1; ++i)
        sonuc << imza_.at(i).section(u'\x1f', 1, 1);
    return sonuc;
}

QString AramaSonuclari::durumMetni() const {
    for (const QLabel *l : icerik_->findChildren<QLabel *>(QStringLiteral("aramaDurumu")))
        if (!l->isHidden())
            return l->text();
    return QString();
}

Arama::Arama(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), durum_(kapsayici),
      gorseller_(&tokensizIstemciProvider(kapsayici)) {
    setMaximumWidth(kEnFazlaGenislik);
    setFixedHeight(kYukseklik);
    setAttribute(Qt::WA_Hover);

    girdi_ = new QLineEdit(this);
    girdi_->setObjectName(QStringLiteral("aramaGirdisi"));
    girdi_->setPlaceholderText(QStringLiteral("Ürün, cari, fatura, sipariş veya ekran ara..."));
    girdi_->setFrame(false);
    // Reached by a click or Ctrl+K only: a window that comes up must not open the palette by
    // handing its first focus here.
    girdi_->setFocusPolicy(Qt::ClickFocus);
    girdi_->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0px; margin: 0px; "
                       "font-size: 13px; color: %1; }")
            .arg(Tema::stilRengi(Tema::metin)));
    QPalette palet = girdi_->palette();
    palet.setColor(QPalette::Text, QColor(kKoyuMetin));
    girdi_->setPalette(palet);
    girdi_->installEventFilter(this);
    auto *duzen = dpxYatayDuzen(this, -1, {34, 0, 58, 0});
    duzen->addWidget(girdi_);

    connect(girdi_, &QLineEdit::textChanged, &durum_, &AramaState::metinDegisti);
    connect(&durum_, &AramaState::metinAyarlandi, this, [this](const QString &metin) {
        if (girdi_->text() != metin)
            girdi_->setText(metin);
    });
    connect(&durum_, &AramaState::odakBirakildi, this, [this] { girdi_->clearFocus(); });
    connect(&durum_, &AramaState::degisti, this, &Arama::listeyiGuncelle);
    connect(&kapsayici_.al<AramaIstegi>(), &AramaIstegi::degisti, this, [this] {
        girdi_->setFocus(Qt::ShortcutFocusReason);
        girdi_->selectAll();
    });
    durum_.kayitAciciAyarla([this](const PaletKaynagi &kaynak, qint64 id) {
        if (kaynak.ac)
            kaynak.ac(kapsayici_, window(), id);
    });
}

Arama::~Arama() {
    delete liste_.data();
}

AramaSonuclari *Arama::liste() const {
    return liste_ && liste_->isVisible() ? liste_.data() : nullptr;
}

bool Arama::eventFilter(QObject *nesne, QEvent *olay) {
    if ((olay->type() == QEvent::Move || olay->type() == QEvent::Resize) && nesne != girdi_) {
        if (liste_ && liste_->isVisible())
            listeyiYerlestir();
        return QWidget::eventFilter(nesne, olay);
    }
    if (nesne == girdi_) {
        switch (olay->type()) {
        case QEvent::FocusIn:
            durum_.odakAyarla(true);
            update();
            // The bar gives a narrow field its room while it is typed in.
            updateGeometry();
            break;
        case QEvent::FocusOut:
            durum_.odakAyarla(false);
            update();
            updateGeometry();
            break;
        case QEvent::KeyPress: {
            const auto *tus = static_cast<QKeyEvent *>(olay);
            if (durum_.tusIsle(tus->key()))
                return true;
            break;
        }
        case QEvent::ShortcutOverride: {
            // Escape and the arrows belong to the palette while the field has the focus.
            auto *tus = static_cast<QKeyEvent *>(olay);
            if (tus->key() == Qt::Key_Escape) {
                olay->accept();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void Arama::listeyiGuncelle() {
    if (!durum_.odakta()) {
        if (liste_)
            liste_->hide();
        return;
    }
    QWidget *pencere = window();
    if (!liste_ || liste_->parentWidget() != pencere) {
        delete liste_.data();
        liste_ = new AramaSonuclari(*gorseller_, pencere);
        // The list hangs in the window, not under the field: it follows the field when the bar
        // moves (the sidebar narrows) or the window is resized while it is open.
        for (QWidget *w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
            w->installEventFilter(this);
    }
    QPointer<Arama> ben(this);
    liste_->goster(
        durum_.sonuclar(), durum_.araniyor(), durum_.vurgulu(),
        [ben](int i) {
            if (ben)
                ben->durum_.calistir(i);
        },
        [ben](int i) {
            if (ben)
                ben->durum_.vurguAyarla(i);
        });
    listeyiYerlestir();
    liste_->show();
    liste_->raise();
}

void Arama::listeyiYerlestir() {
    if (!liste_)
        return;
    QWidget *pencere = liste_->parentWidget();
    const QPoint sol = mapTo(pencere, QPoint(0, height() + 8));
    const int x = std::max(0, std::min(sol.x(), pencere->width() - liste_->width()));
    // A low window shortens the list rather than cutting it off at the bottom edge.
    liste_->yukseklikSiniriAyarla(pencere->height() - sol.y() - 12);
    liste_->move(x, sol.y());
}

void Arama::moveEvent(QMoveEvent *) {
    if (liste_ && liste_->isVisible())
        listeyiYerlestir();
}

void Arama::resizeEvent(QResizeEvent *) {
    layout()->setContentsMargins(34, 0, kepGorunur() ? 58 : 12, 0);
    if (liste_ && liste_->isVisible())
        listeyiYerlestir();
}

// A click anywhere on the field types into it: the glass and the margins too, and all of a narrow
// field (a small window), whose text box has no room of its own until it has the focus.
void Arama::mousePressEvent(QMouseEvent *olay) {
    olay->accept();
    girdi_->setFocus(Qt::MouseFocusReason);
}

void Arama::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool odak = girdi_->hasFocus();
    const QRectF alan = QRectF(rect()).adjusted(2.5, 0.5, -2.5, -0.5);
    if (odak) {
        p.setPen(QPen(QColor::fromRgba(Tema::saydam(Tema::Palet::marka500, 40)), 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(alan.adjusted(-1, 1, 1, -1), 10, 10);
    }
    p.setPen(QPen(QColor(odak ? kTuruncuKenar : kKenar), 1));
    p.setBrush(QColor(odak ? Tema::Palet::beyaz : kAcikZemin));
    p.drawRoundedRect(alan.adjusted(0, 1, 0, -1), 10, 10);

    tarvix::ikonCiz(p, QRectF(12, 0, 16, height()), {0xF002, IkonStili::Dolu}, 13,
                    QColor(Tema::Palet::kul400));

    if (!kepGorunur())
        return;
    // The key cap.
    const QFont kucuk = yazi(10.5, 600);
    p.setFont(kucuk);
    const QString kep = QStringLiteral("Ctrl K");
    const qreal g = QFontMetricsF(kucuk).horizontalAdvance(kep) + 10;
    const QRectF kepAlani(width() - 10 - g, (height() - 20) / 2.0, g, 20);
    p.setPen(QPen(QColor(kKenar), 1));
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(kepAlani, 5, 5);
    p.setPen(QColor(kGriMetin));
    p.drawText(kepAlani, Qt::AlignCenter, kep);
}

} // namespace tarvix
