#include "app/ekranlar/fatura/fat_pencereler.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

// ---- the button row ----

void FatDugmeler::ayarla(bool mesgul, std::function<void()> eylem) const {
    if (vazgec)
        vazgec->setEnabled(!mesgul);
    if (!ana)
        return;
    ana->setMesgul(mesgul);
    ana->setEnabled(!mesgul && static_cast<bool>(eylem));
    ana->setEylem(std::move(eylem));
}

FatDugmeler fatDugmeler(const QString &etiket, bool tehlike, bool vazgecOdakli) {
    FatDugmeler d;
    d.vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç")});
    d.vazgec->setObjectName(QStringLiteral("fat-vazgec"));
    DpxDugme *v = d.vazgec;
    d.vazgec->setEylem([v] { dpxDiyalogKapat(v); });
    d.ana = new DpxDugme({.etiket = etiket, .birincil = true, .tehlike = tehlike});
    d.ana->setObjectName(QStringLiteral("fat-ana"));
    if (vazgecOdakli)
        // Once the box is up: Enter right after it opens answers "Vazgeç".
        QTimer::singleShot(0, v, [v] { v->setFocus(Qt::OtherFocusReason); });
    return d;
}

QCoro::Task<bool> fatOnayIste(QWidget *baglam, QString baslik, QString metin, QString onayEtiketi) {
    auto *govde = new QLabel(metin);
    govde->setWordWrap(true);
    govde->setFont(dpxYazi(13));
    govde->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri700)));
    const FatDugmeler d = fatDugmeler(onayEtiketi, false, true);
    DpxDugme *onay = d.ana;
    d.ana->setEylem([onay] { dpxDiyalogKapat(onay, true); });
    auto *kabuk = new FatPencereKabugu({.baslik = baslik,
                                        .simge = Ikon{0xf059},
                                        .renk = mavi600,
                                        .govde = govde,
                                        .eylemler = {d.vazgec, d.ana},
                                        .enFazlaGenislik = 440});
    kabuk->setObjectName(QStringLiteral("fat-onay"));
    const QVariant sonuc = co_await fatPencereAc(baglam, kabuk, true);
    co_return sonuc.isValid() && sonuc.toBool();
}

// ---- the note field ----

FatNotAlani::FatNotAlani(int azami, int enAz, int enCok, const QString &ipucu, QWidget *ust)
    : QWidget(ust), azami_(std::max(1, azami)), enAz_(enAz), enCok_(std::max(enAz, enCok)),
      editor_(new QPlainTextEdit(this)), sayac_(new QLabel(this)) {
    auto *dizi = dpxDikeyDuzen(this, 4);
    editor_->setPlaceholderText(ipucu);
    editor_->setFont(dpxYazi(13));
    editor_->setTabChangesFocus(true);
    editor_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3;"
                                          " border-radius: 8px; padding: 6px 8px; }"
                                          "QPlainTextEdit:focus { border-color: %4; }"
                                          "QPlainTextEdit:disabled { background: %5; color: %6; }")
                               .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri900), Tema::stilRengi(gri200),
                                    Tema::stilRengi(mavi500), Tema::stilRengi(gri50),
                                    Tema::stilRengi(gri500)));
    editor_->installEventFilter(this);
    dizi->addWidget(editor_);
    sayac_->setFont(dpxYazi(11));
    sayac_->setAlignment(Qt::AlignRight);
    sayac_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri400)));
    dizi->addWidget(sayac_);
    connect(editor_, &QPlainTextEdit::textChanged, this, &FatNotAlani::degisti);
    degisti();
}

QString FatNotAlani::metin() const {
    return editor_->toPlainText();
}

void FatNotAlani::metinAyarla(const QString &metin) {
    editor_->setPlainText(metin.left(azami_));
    editor_->moveCursor(QTextCursor::End);
}

QString FatNotAlani::sayacMetni() const {
    return sayac_->text();
}

void FatNotAlani::odaklan() {
    editor_->setFocus(Qt::OtherFocusReason);
}

void FatNotAlani::degisti() {
    const QString m = editor_->toPlainText();
    if (m.size() > azami_) {
        // What is typed or pasted past the limit is cut; the caret stays where it can.
        const int konum = std::min<int>(editor_->textCursor().position(), azami_);
        QSignalBlocker sessiz(editor_);
        editor_->setPlainText(m.left(azami_));
        QTextCursor c = editor_->textCursor();
        c.setPosition(konum);
        editor_->setTextCursor(c);
    }
    sayac_->setText(QString::number(editor_->toPlainText().size()) + QStringLiteral(" / ") +
                    QString::number(azami_));
    // As tall as its lines, between the two limits.
    const QFontMetrics olcu(editor_->font());
    int satirlar = 0;
    for (QTextBlock b = editor_->document()->begin(); b.isValid(); b = b.next())
        satirlar += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    const int gorunen = std::clamp(satirlar, enAz_, enCok_);
    editor_->setFixedHeight(gorunen * olcu.lineSpacing() + 22);
}

bool FatNotAlani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == editor_ && olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        if (tus->key() == Qt::Key_Escape && tus->modifiers() == Qt::NoModifier) {
            Q_EMIT esc();
            return true;
        }
    }
    if (nesne == editor_ && olay->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { degisti(); });
    return QWidget::eventFilter(nesne, olay);
}

void FatNotAlani::changeEvent(QEvent *olay) {
    QWidget::changeEvent(olay);
    if (olay->type() == QEvent::EnabledChange)
        editor_->setEnabled(isEnabled());
}

// ---- a choosable row ----

FatSecimSatiri::FatSecimSatiri(std::function<void()> sec, QWidget *ust) : QWidget(ust), sec_(std::move(sec)) {
    setCursor(Qt::PointingHandCursor);
}

void FatSecimSatiri::ayarla(bool secili, bool etkin) {
    secili_ = secili;
    etkin_ = etkin;
    setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void FatSecimSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(secili_ ? mavi500 : gri200), 1));
    p.setBrush(QColor(secili_ ? mavi50 : beyaz));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void FatSecimSatiri::mouseReleaseEvent(QMouseEvent *olay) {
    if (etkin_ && sec_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
        const auto sec = sec_; // choosing may rebuild the rows
        sec();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

FatDaireliSecim::FatDaireliSecim(std::function<void()> sec, int dikeyBosluk, QWidget *ust)
    : FatSecimSatiri(std::move(sec), ust), dizi_(new QHBoxLayout(this)) {
    dizi_->setContentsMargins(12, dikeyBosluk, 12, dikeyBosluk);
    dizi_->setSpacing(10);
    daire_ = new IkonEtiketi(Ikon{0xf111, IkonStili::Cizgi}, 14, QColor(gri400), this);
    dizi_->addWidget(daire_);
}

void FatDaireliSecim::ayarla(bool secili, bool etkin) {
    FatSecimSatiri::ayarla(secili, etkin);
    daire_->simgeAyarla(secili ? Ikon{0xf192} : Ikon{0xf111, IkonStili::Cizgi});
    daire_->renkAyarla(QColor(secili ? mavi600 : gri400));
}

// ---- the writing dialog ----

FatYazmaPenceresi::FatYazmaPenceresi(Kapsayici &oturum, Cerceve cerceve, QWidget *ust)
    : QWidget(ust), oturum_(oturum), cerceve_(std::move(cerceve)), dizi_(new QVBoxLayout(this)),
      hataNotu_(new FatNot(QString(), QStringLiteral("hata"), this)),
      uyariNotu_(new FatNot(QString(), QStringLiteral("uyari"), this)),
      dugmeler_(fatDugmeler(cerceve_.etiket, cerceve_.tehlike, cerceve_.vazgecOdakli)) {
    durum_ = new DpxFormDurumu(this);
    // The frame keeps the busy flag: the save's busy turns the buttons and the frame's mark.
    durum_->mesgulIslevAyarla([this] { return mesgul_; });
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this](bool mesgul) {
        if (mesgul != mesgul_)
            mesgulAyarla(mesgul);
    });
    dizi_->setContentsMargins(0, 0, 0, 0);
    dizi_->setSpacing(10);
    hataNotu_->setObjectName(QStringLiteral("fat-pencere-hata"));
    uyariNotu_->setObjectName(QStringLiteral("fat-pencere-uyari"));
    hataNotu_->hide();
    uyariNotu_->hide();
}

FatPencereKabugu *FatYazmaPenceresi::kabuk() const {
    return kabuk_;
}

void FatYazmaPenceresi::notlariEkle() {
    dizi_->addWidget(hataNotu_);
    dizi_->addWidget(uyariNotu_);
}

QCoro::Task<QVariant> FatYazmaPenceresi::ac(QWidget *baglam, FatYazmaPenceresi *p) {
    p->yenile();
    auto *kabuk = new FatPencereKabugu({.baslik = p->cerceve_.baslik,
                                        .altBaslik = p->cerceve_.altBaslik,
                                        .simge = p->cerceve_.simge,
                                        .renk = p->cerceve_.renk,
                                        .govde = p,
                                        .eylemler = {p->dugmeler_.vazgec, p->dugmeler_.ana},
                                        .mesgul = p->mesgul_,
                                        .enFazlaGenislik = p->cerceve_.genislik});
    p->kabuk_ = kabuk;
    if (!p->cerceve_.duzenleyici) {
        const QVariant sonuc = co_await fatPencereAc(baglam, kabuk, false);
        co_return sonuc;
    }
    const QPointer<FatYazmaPenceresi> pp(p);
    const QPointer<FatPencereKabugu> kp(kabuk);
    const QPointer<FormBekcisi> bekci = formPenceresiBekcisi(kabuk, [pp] { return pp && pp->kirli(); });
    // Esc and "Vazgeç" alike: a dirty form asks and closes once the user agreed, never while busy.
    const auto izin = [pp, kp, bekci] {
        return !pp || !kp || !bekci || (!pp->mesgul() && bekci->kapatmaIzni([pp, kp] {
            if (pp && kp && !pp->mesgul())
                dpxDiyalogKapat(kp);
        }));
    };
    p->kapatIste_ = [kp, izin] {
        if (kp && izin())
            dpxDiyalogKapat(kp);
    };
    p->dugmeler_.vazgec->setEylem(p->kapatIste_);
    // Anywhere in the box: a click beside a field leaves the focus on the frame.
    auto *kisayol = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), kabuk);
    kisayol->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(kisayol, &QShortcut::activated, p, [pp] {
        if (!pp || pp->mesgul())
            return;
        if (const std::function<void()> e = pp->eylem())
            e();
    });
    const QVariant sonuc = co_await fatPencereAc(baglam, kabuk, false, izin);
    co_return sonuc;
}

QCoro::Task<bool> FatYazmaPenceresi::acTamamMi(QWidget *baglam, FatYazmaPenceresi *p) {
    const QVariant sonuc = co_await ac(baglam, p);
    co_return sonuc.toBool();
}

void FatYazmaPenceresi::kapatIste() {
    if (kapatIste_) {
        const auto iste = kapatIste_; // it may close (delete) the dialog
        iste();
    } else if (!mesgul_) {
        dpxDiyalogKapat(this);
    }
}

void FatYazmaPenceresi::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    if (kabuk_)
        kabuk_->mesgulAyarla(mesgul);
    durum_->mesgulAyarla(mesgul);
    yenile();
}

void FatYazmaPenceresi::hataAyarla(const QString &hata) {
    hata_ = hata;
    hataNotu_->metinAyarla(hata);
    hataNotu_->setVisible(!hata.isEmpty());
}

void FatYazmaPenceresi::uyariAyarla(const QString &uyari) {
    uyari_ = uyari;
    uyariNotu_->metinAyarla(uyari);
    uyariNotu_->setVisible(!uyari.isEmpty());
}

void FatYazmaPenceresi::yenile() {
    dugmeler_.ayarla(mesgul_, mesgul_ ? std::function<void()>() : eylem());
}

void FatYazmaPenceresi::notlariTemizle() {
    hataAyarla({});
    uyariAyarla({});
}

void FatYazmaPenceresi::yazildi() {
    fatTazele(oturum_);
}

QCoro::Task<bool> FatYazmaPenceresi::onayla(QString soru, QString metin, QString onayEtiketi) {
    QPointer<FatYazmaPenceresi> ben(this);
    soruyor_ = true;
    const bool evet = co_await fatOnayIste(this, std::move(soru), std::move(metin), std::move(onayEtiketi));
    if (!ben)
        co_return false;
    soruyor_ = false;
    co_return evet;
}

void FatYazmaPenceresi::bitir(const QString &mesaj, const QString &alt, const QVariant &sonuc) {

    // The toast belongs to the window: it stays after the box has gone.
    dpxBildirim(window(), mesaj, {.alt = alt});
    dpxDiyalogKapat(this, sonuc);
}

} // namespace tarvix
