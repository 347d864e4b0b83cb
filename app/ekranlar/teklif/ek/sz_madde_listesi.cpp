#include "app/ekranlar/teklif/ek/sz_madde_listesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/sz_metin.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_sarmali_etiket.h"
#include "app/kit/dpx_toplu_kurulum.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// A clause's card, drawn rather than styled: a long contract makes many of them at once.
class MaddeKarti : public QWidget {
public:
    MaddeKarti(bool onayli, QWidget *ust) : QWidget(ust), onayli_(onayli) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(onayli_ ? Tema::Palet::gri200 : Tema::Palet::kirmizi400), 1));
        p.setBrush(QColor::fromRgba(onayli_ ? Tema::Palet::beyaz : Tema::Palet::kirmizi50));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

private:
    bool onayli_;
};

QLabel *renkliEtiket(const QString &metin, QRgb renk, QWidget *ust) {
    QLabel *l = dpxDuzEtiket(metin, ust);
    dpxYaziRengi(l, renk);
    return l;
}

} // namespace

SzMaddeListesi::SzMaddeListesi(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("sz-maddeler"));
    dizi_ = dpxDikeyDuzen(this, 8);
}

QStringList SzMaddeListesi::etiketler(const QList<Json> &maddeler) {
    QStringList l;
    int sayac = 0;
    for (const Json &m : maddeler) {
        if (azAlan(m, "alt") == Json(true))
            l << QStringLiteral("—");
        else
            l << QStringLiteral("MADDE %1").arg(++sayac);
    }
    return l;
}

void SzMaddeListesi::ayarla(const QList<Json> &maddeler, bool duzenlenebilir, bool mesgul,
                            Eylemler eylemler) {
    eylemler_ = std::move(eylemler);
    surukle_ = -1;
    birakmaY_ = -1;
    ++cizimNesli_;
    // The old cards go after this turn: a card's own button or grip may be what asked.
    for (QWidget *k : std::as_const(kartlar_)) {
        dizi_->removeWidget(k);
        k->hide();
        k->setParent(nullptr);
        k->deleteLater();
    }
    for (QWidget *t : std::as_const(tutamaklar_))
        if (t)
            t->removeEventFilter(this);
    kartlar_.clear();
    tutamaklar_.clear();
    dugmeler_.clear();
    oklar_.clear();
    maddeler_ = maddeler;
    etiketler_ = etiketler(maddeler);
    duzenlenebilir_ = duzenlenebilir;
    mesgul_ = mesgul;
    // The cards are made while the list is hidden and shown with it at once: a card added to a
    // shown list is shown later on its own, and a contract of 150 clauses paid for each. The
    // first of them show at once; the rest, below the view, follow a batch per turn, so the
    // contract's first frame does not wait for cards nobody sees yet.
    partiKur(std::min<int>(kIlk, int(maddeler_.size())));
    // The rest once the list has painted its first cards (the first frame waits for nothing
    // more), or a while later when it is not on view to paint.
    if (kartlar_.size() < maddeler_.size()) {
        const int nesil = cizimNesli_;
        QTimer::singleShot(250, this, [this, nesil] { zinciriBaslat(nesil); });
    }
    update();
}

void SzMaddeListesi::partiKur(int bitis) {
    if (kartlar_.size() >= bitis)
        return;
    // Made while the list is hidden, within this turn: the list shows them at once, and a card
    // stays where it was made (one moved into another parent would be polished anew).
    const DpxTopluKurulum toplu(this);
    for (int i = int(kartlar_.size()); i < bitis; ++i) {
        QWidget *k =
            kartKur(maddeler_.at(i), etiketler_.at(i), i, int(maddeler_.size()), duzenlenebilir_, mesgul_);
        kartlar_ << k;
        dizi_->addWidget(k);
    }
}

void SzMaddeListesi::zinciriBaslat(int nesil) {
    if (nesil != cizimNesli_ || cizimZinciri_ == nesil)
        return;
    cizimZinciri_ = nesil;
    QTimer::singleShot(0, this, [this, nesil] { devamEt(nesil); });
}

void SzMaddeListesi::devamEt(int nesil) {
    if (nesil != cizimNesli_ || kartlar_.size() >= maddeler_.size())
        return;
    partiKur(std::min<int>(int(kartlar_.size()) + kParti, int(maddeler_.size())));
    if (kartlar_.size() < maddeler_.size())
        QTimer::singleShot(0, this, [this, nesil] { devamEt(nesil); });
}

void SzMaddeListesi::tamamla() {
    partiKur(int(maddeler_.size()));
}

QWidget *SzMaddeListesi::kart(int sira) const {
    if (sira >= kartlar_.size() && sira < maddeler_.size())
        const_cast<SzMaddeListesi *>(this)->tamamla();
    return kartlar_.value(sira);
}

QWidget *SzMaddeListesi::tutamak(int sira) const {
    if (sira >= tutamaklar_.size() && sira < maddeler_.size())
        const_cast<SzMaddeListesi *>(this)->tamamla();
    return tutamaklar_.value(sira);
}

QRect SzMaddeListesi::kartAlani(int sira) const {
    const QWidget *k = kartlar_.value(sira);
    return k ? k->geometry() : QRect();
}

QWidget *SzMaddeListesi::kartKur(const Json &madde, const QString &etiket, int sira, int adet,
                                 bool duzenlenebilir, bool mesgul) {
    const qint64 id = azI(azAlan(madde, "id"));
    const bool onayli = azAlan(madde, "hukuki_onay") == Json(true);
    auto *kart = new MaddeKarti(onayli, this);
    kart->setObjectName(QStringLiteral("sz-madde-%1").arg(id));
    kart->setProperty("maddeId", id);
    kart->setProperty("onayli", onayli);
    auto *dizi = dpxDikeyDuzen(kart, 4, {10, 8, 10, 10});
    auto *ust = new QHBoxLayout;
    ust->setSpacing(6);
    QWidget *tutamak = nullptr;
    if (duzenlenebilir) {
        tutamak = new IkonEtiketi(Ikon{0xf58e}, 13, QColor::fromRgba(Tema::Palet::gri400), kart);
        tutamak->setObjectName(QStringLiteral("sz-tutamak-%1").arg(id));
        tutamak->setCursor(Qt::OpenHandCursor);
        tutamak->setToolTip(QStringLiteral("Sürükleyerek taşıyın"));
        tutamak->installEventFilter(this);
        ust->addWidget(tutamak);
    }
    tutamaklar_ << tutamak;
    if (!duzenlenebilir)
        oklar_.append(std::pair<QPointer<QWidget>, QPointer<QWidget>>());
    QLabel *et = renkliEtiket(etiket, Tema::Palet::mavi700, kart);
    et->setObjectName(QStringLiteral("sz-etiket-%1").arg(id));
    et->setFont(dpxYazi(12, QFont::Bold));
    ust->addWidget(et);
    ust->addStretch(1);
    if (duzenlenebilir) {
        // olasi: the button may act at all (the first clause has no "Yukarı"); while a write
        // runs it is disabled, and mesgulAyarla enables it again without making the card anew.
        const auto dugme = [&](Ikon simge, const QString &ipucu, const QString &ad, bool olasi,
                               std::function<void()> eylem, std::optional<QRgb> renk = std::nullopt) {
            TklSimgeDugme *d =
                sz::ikonDugme(simge, ipucu, olasi ? std::move(eylem) : std::function<void()>(), renk);
            d->setEnabled(olasi && !mesgul);
            d->setObjectName(ad + QString::number(id));
            dugmeler_.append({QPointer<QWidget>(d), olasi});
            ust->addWidget(d);
        };
        const Eylemler e = eylemler_;
        const Json m = madde;
        // The arrows find the card's place when pressed: a move puts the cards in a new order
        // without making them anew.
        QPointer<SzMaddeListesi> liste = this;
        const auto ok = [&](Ikon simge, const QString &ipucu, const QString &ad, bool olasi, int yon) {
            TklSimgeDugme *d = sz::ikonDugme(simge, ipucu, [liste, e, id, yon] {
                if (!liste)
                    return;
                const int s = liste->siraBul(id);
                if (s >= 0)
                    e.tasi(s, s + yon);
            });
            d->setEnabled(olasi && !mesgul);
            d->setObjectName(ad + QString::number(id));
            ust->addWidget(d);
            return d;
        };
        QWidget *yukari =
            ok(Ikon{0xf062}, QStringLiteral("Yukarı"), QStringLiteral("sz-yukari-"), sira > 0, -1);
        QWidget *asagi =
            ok(Ikon{0xf063}, QStringLiteral("Aşağı"), QStringLiteral("sz-asagi-"), sira < adet - 1, +1);
        oklar_.append({QPointer<QWidget>(yukari), QPointer<QWidget>(asagi)});
        if (!onayli)
            dugme(
                Ikon{0xf00c}, QStringLiteral("Gözden geçirdim, onaylıyorum"), QStringLiteral("sz-onayla-"),
                true, [e, m] { e.onayla(m); }, Tema::Palet::yesil600);
        dugme(Ikon{0xf044}, QStringLiteral("Düzenle"), QStringLiteral("sz-m-duzenle-"), true,
              [e, m] { e.duzenle(m); });
        dugme(
            Ikon{0xf2ed}, QStringLiteral("Sil"), QStringLiteral("sz-m-sil-"), true, [e, m] { e.sil(m); },
            Tema::Palet::kirmizi600);
    }
    dizi->addLayout(ust);
    const QString baslik = azS(azAlan(madde, "baslik"));
    if (!baslik.isEmpty()) {
        auto *b = new DpxSarmaliEtiket(baslik, kart);
        b->setFont(dpxYazi(12.5, QFont::DemiBold));
        dizi->addWidget(b);
    }
    // Server text: plain, never rich text. A long contract lays out many of these at once: the
    // label keeps its height per width.
    auto *govde = new DpxSarmaliEtiket(sz::duzMetin(azS(azAlan(madde, "icerik"))), kart);
    dpxYaziRengi(govde, Tema::Palet::gri600);
    govde->setObjectName(QStringLiteral("sz-metin-%1").arg(id));
    dizi->addWidget(govde);
    return kart;
}

void SzMaddeListesi::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    for (const auto &[d, olasi] : std::as_const(dugmeler_))
        if (d)
            d->setEnabled(olasi && !mesgul);
    oklariAyarla();
}

void SzMaddeListesi::oklariAyarla() {
    for (int i = 0; i < oklar_.size(); ++i) {
        const auto &[yukari, asagi] = oklar_.at(i);
        if (yukari)
            yukari->setEnabled(i > 0 && !mesgul_);
        if (asagi)
            asagi->setEnabled(i < maddeler_.size() - 1 && !mesgul_);
    }
}

int SzMaddeListesi::siraBul(qint64 id) const {
    for (int i = 0; i < maddeler_.size(); ++i)
        if (azI(azAlan(maddeler_.at(i), "id")) == id)
            return i;
    return -1;
}

bool SzMaddeListesi::yenidenSirala(const QList<Json> &maddeler) {
    if (maddeler.size() != maddeler_.size())
        return false;
    QHash<qint64, int> eski;
    for (int i = 0; i < maddeler_.size(); ++i)
        eski.insert(azI(azAlan(maddeler_.at(i), "id")), i);
    QList<int> yeniSira;
    for (const Json &m : maddeler) {
        const int i = eski.value(azI(azAlan(m, "id")), -1);
        if (i < 0 || maddeler_.at(i) != m || yeniSira.contains(i))
            return false;
        yeniSira << i;
    }
    tamamla();
    surukle_ = -1;
    birakmaY_ = -1;
    QList<QWidget *> kartlar, tutamaklar;
    QList<std::pair<QPointer<QWidget>, QPointer<QWidget>>> oklar;
    for (const int i : std::as_const(yeniSira)) {
        kartlar << kartlar_.at(i);
        tutamaklar << tutamaklar_.at(i);
        oklar << oklar_.at(i);
    }
    {
        // Hidden while the cards change places: one layout and one paint afterwards.
        const DpxTopluKurulum toplu(this);
        for (QWidget *k : std::as_const(kartlar_))
            dizi_->removeWidget(k);
        for (QWidget *k : std::as_const(kartlar))
            dizi_->addWidget(k);
    }
    kartlar_ = kartlar;
    tutamaklar_ = tutamaklar;
    oklar_ = oklar;
    maddeler_ = maddeler;
    etiketler_ = etiketler(maddeler);
    for (int i = 0; i < kartlar_.size(); ++i)
        if (auto *et = kartlar_.at(i)->findChild<QLabel *>(
                QStringLiteral("sz-etiket-%1").arg(kartlar_.at(i)->property("maddeId").toLongLong())))
            et->setText(etiketler_.at(i));
    oklariAyarla();
    update();
    return true;
}

int SzMaddeListesi::hedefSira(int from, int y) const {
    // The cards' places as laid out now (a list just rebuilt has not been laid out yet); a drag
    // among cards not made yet makes them first.
    const_cast<SzMaddeListesi *>(this)->tamamla();
    dizi_->activate();
    int sira = 0;
    for (int i = 0; i < kartlar_.size(); ++i) {
        if (i == from)
            continue;
        if (kartAlani(i).center().y() < y)
            ++sira;
    }
    return sira;
}

bool SzMaddeListesi::eventFilter(QObject *nesne, QEvent *olay) {
    const int sira = int(tutamaklar_.indexOf(static_cast<QWidget *>(nesne)));
    if (sira < 0)
        return QWidget::eventFilter(nesne, olay);
    auto *tutamak = static_cast<QWidget *>(nesne);
    switch (olay->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(olay)->button() == Qt::LeftButton) {
            surukle_ = sira;
            tutamak->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (surukle_ == sira) {
            const QPoint p = tutamak->mapTo(this, static_cast<QMouseEvent *>(olay)->position().toPoint());
            const int hedef = hedefSira(surukle_, p.y());
            // The line stands where the card would go.
            int y = 0;
            QList<QRect> digerleri;
            for (int i = 0; i < kartlar_.size(); ++i)
                if (i != surukle_)
                    digerleri << kartAlani(i);
            if (hedef < digerleri.size())
                y = digerleri.at(hedef).top() - 4;
            else if (!digerleri.isEmpty())
                y = digerleri.constLast().bottom() + 4;
            birakmaY_ = y;
            update();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (surukle_ == sira) {
            const QPoint p = tutamak->mapTo(this, static_cast<QMouseEvent *>(olay)->position().toPoint());
            const int from = surukle_;
            const int hedef = hedefSira(from, p.y());
            surukle_ = -1;
            birakmaY_ = -1;
            tutamak->setCursor(Qt::OpenHandCursor);
            update();
            if (hedef != from && eylemler_.tasi) {
                const auto tasi = eylemler_.tasi;
                tasi(from, hedef);
            }
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(nesne, olay);
}

void SzMaddeListesi::paintEvent(QPaintEvent *olay) {
    QWidget::paintEvent(olay);
    if (kartlar_.size() < maddeler_.size())
        zinciriBaslat(cizimNesli_);
    if (surukle_ < 0 || birakmaY_ < 0)
        return;
    QPainter p(this);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::mavi500), 2));
    p.drawLine(0, birakmaY_, width(), birakmaY_);
}

} // namespace tarvix
