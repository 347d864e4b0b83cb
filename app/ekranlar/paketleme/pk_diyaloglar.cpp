/*
 * Holds the station's two questions: a yes/no confirmation and the choice of a problem's reason
 * with a note. Each box class builds its widgets and closes itself with a value; the coroutine
 * that opened it waits for that value as a QVariant and checks its type before use. A result of
 * another type counts as "no" or as no answer, so callers need no separate case for a dismissed
 * box. Both boxes hand the caller's beep callback to a TaramaKapani.
 */
#include "app/ekranlar/paketleme/pk_diyaloglar.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/paketleme/pk_tarama.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/kutu_dugmesi.h"
#include "app/kit/mesaj_kutusu.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QMargins kDugmeIci{18, 10, 18, 10};

// The object name lets findChild and style rules reach the button.
KutuDugmesi *dugme(const QString &etiket, QColor dolgu, const char *ad, QWidget *ust) {
    auto *d = new KutuDugmesi({etiket, dolgu, 12.8, kDugmeIci}, ust);
    d->setObjectName(QLatin1String(ad));
    return d;
}

// Closes with true or false from its two buttons; pkOnay reads that value.
class OnayKutusu : public MesajKutusu {
public:
    OnayKutusu(const QString &baslik, const PkOnayAyari &ayar) : MesajKutusu(440) {
        setObjectName(QStringLiteral("pkOnay"));
        QVBoxLayout *d = dizi();
        const QRgb aksan = ayar.tehlike ? Tema::Palet::amber600 : Tema::Palet::mavi600;
        const QRgb zemin = ayar.tehlike ? Tema::Palet::amber50 : Tema::Palet::mavi50;
        // 0x21 is "!" and 0x3F is "?": a warning for a risky step, a question otherwise.
        d->addWidget(ikonRozeti(ayar.tehlike ? Ikon{0x21} : Ikon{0x3F}, QColor(aksan), QColor(zemin), this),
                     0, Qt::AlignHCenter);
        d->addSpacing(14);
        d->addWidget(baslikEtiketi(baslik, Qt::AlignHCenter, this));
        // Without a text its spacing goes too, so no gap is left under the title.
        if (!ayar.metin.isEmpty()) {
            d->addSpacing(6);
            d->addWidget(aciklamaEtiketi(ayar.metin, Qt::AlignHCenter, this));
        }
        d->addSpacing(20);
        auto *satir = new QHBoxLayout;
        satir->setSpacing(10);
        satir->addStretch(1);
        auto *vazgec = dugme(ayar.vazgecMetni, QColor(), "vazgec", this);
        connect(vazgec, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this, false); });
        satir->addWidget(vazgec);
        auto *onay = dugme(ayar.onayEtiketi, QColor(aksan), "onay", this);
        connect(onay, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this, true); });
        satir->addWidget(onay);
        satir->addStretch(1);
        d->addLayout(satir);
        // The first focus goes to the cancelling button, so a key pressed without looking does not
        // confirm the step.
        ilkOdak(vazgec);
        new TaramaKapani(this, {}, ayar.hataBipi);
    }
};

struct Neden {
    const char *anahtar;
    const char *etiket;
};

// The key is what the answer carries, and it also names the radio button; the label is only shown
// and holds UTF-8 text. The first entry is the preselected reason and the one kirli compares with,
// so reordering the list changes both.
constexpr Neden kNedenler[] = {
    {"urun_bulunamadi", "Ürün bulunamadı"},
    {"stok_hazir_degil", "Stok hazır değil"},
    {"diger", "Diğer"},
};

// Keeps the picked key in secili_ and the note in its line edit. al closes the box with both as a
// two-entry list.
class SorunKutusu : public MesajKutusu {
public:
    explicit SorunKutusu(std::function<void()> hataBipi) : MesajKutusu(460) {
        setObjectName(QStringLiteral("sorunNedeni"));
        QVBoxLayout *d = dizi();
        auto *baslikSatiri = new QHBoxLayout;
        baslikSatiri->setSpacing(10);
        auto *simge = new QLabel(ikon(0xF071), this);
        simge->setFont(ikonYaziTipi(IkonStili::Dolu, 18));
        simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber600)));
        baslikSatiri->addWidget(simge);
        baslikSatiri->addWidget(baslikEtiketi(QStringLiteral("Sorun nedeni?"), Qt::AlignLeft, this), 1);
        d->addLayout(baslikSatiri);
        d->addSpacing(6);
        d->addWidget(
            aciklamaEtiketi(QStringLiteral("Paket beklemeye alınır; etiketi tekrar okutunca kaldığı yerden "
                                           "devam eder. Video kanıt olarak saklanır."),
                            Qt::AlignLeft, this));
        d->addSpacing(12);
        grup_ = new QButtonGroup(this);
        for (const Neden &n : kNedenler) {
            auto *r = new QRadioButton(QString::fromUtf8(n.etiket), this);
            r->setObjectName(QLatin1String(n.anahtar));
            r->setFont(dpxYazi(13.5));
            // Checked before toggled is connected, so this first check does not run the handler;
            // secili_ already holds the same key from its initializer.
            r->setChecked(secili_ == QLatin1String(n.anahtar));
            grup_->addButton(r);
            connect(r, &QRadioButton::toggled, this,
                    [this, anahtar = QString::fromLatin1(n.anahtar)](bool acik) {
                        // Picking another reason fires toggled twice, off for the old button and
                        // on for the new one. Only the "on" may set the key, or the old one could
                        // overwrite it.
                        if (acik)
                            secili_ = anahtar;
                    });
            d->addWidget(r);
        }
        d->addSpacing(12);
        auto *etiket = dpxDuzEtiket(QStringLiteral("Not (isteğe bağlı)"), this);
        etiket->setFont(dpxYazi(12.5, QFont::DemiBold));
        d->addWidget(etiket);
        not_ = new QLineEdit(this);
        not_->setObjectName(QStringLiteral("not"));
        // The same limit is written into the counter's texts below, so all of them must change
        // together.
        not_->setMaxLength(150);
        not_->setFont(dpxYazi(13.5));
        d->addWidget(not_);
        auto *sayac = dpxDuzEtiket(QStringLiteral("0/150"), this);
        sayac->setObjectName(QStringLiteral("sayac"));
        sayac->setAlignment(Qt::AlignRight);
        sayac->setFont(dpxYazi(11.5));
        sayac->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
        // The label is also the connection's context, so the handler ends with it.
        connect(not_, &QLineEdit::textChanged, sayac,
                [sayac](const QString &t) { sayac->setText(QStringLiteral("%1/150").arg(t.size())); });
        d->addWidget(sayac);
        d->addSpacing(16);
        auto *satir = new QHBoxLayout;
        satir->setSpacing(10);
        satir->addStretch(1);
        auto *vazgec = dugme(QStringLiteral("Vazgeç"), QColor(), "vazgec", this);
        // Goes through the form's close request, unlike the confirmation's cancel button, which
        // closes at once: here a note or a changed reason could be lost.
        connect(vazgec, &QAbstractButton::clicked, this, [this] { formKutusuKapatIste(this); });
        satir->addWidget(vazgec);
        auto *al = dugme(QStringLiteral("Beklemeye Al"), QColor(Tema::Palet::amber600), "beklemeyeAl", this);
        connect(al, &QAbstractButton::clicked, this, [this] { this->al(); });
        satir->addWidget(al);
        d->addLayout(satir);
        // A reason is already chosen when the box opens, so the focus can start on the button that
        // accepts it.
        ilkOdak(al);
        new TaramaKapani(this, {}, std::move(hataBipi));
    }

    // The answer: the reason and the note; the box closes with them.
    void al() { dpxDiyalogKapat(this, QStringList{secili_, not_->text().trimmed()}); }
    // A note typed or another reason picked is what Esc or "Vazgeç" would drop.
    bool kirli() const { return secili_ != QLatin1String(kNedenler[0].anahtar) || !not_->text().isEmpty(); }

private:
    QButtonGroup *grup_;
    QLineEdit *not_;
    // Must start as the first reason: the constructor checks the matching button, and kirli takes
    // any other key as a change.
    QString secili_ = QString::fromLatin1(kNedenler[0].anahtar);
};

} // namespace

// The texts are taken by value because the coroutine outlives the caller's expression while it
// waits; a reference to a temporary would dangle by then.
QCoro::Task<bool> pkOnay(QWidget *baglam, QString baslik, PkOnayAyari ayar) {
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, new OnayKutusu(baslik, ayar));
    // Only a real bool of true confirms. An empty result, or one of another type, is a "no".
    co_return sonuc.typeId() == QMetaType::Bool &&sonuc.toBool();
}

QCoro::Task<std::optional<SorunNedeni>> sorunNedeniSor(QWidget *baglam, std::function<void()> hataBipi) {
    auto *kutu = new SorunKutusu(std::move(hataBipi));
    // The form keeps these callbacks, which may outlast the box. Once it is gone the pointer is
    // null: kirli then answers false and kaydet does nothing.
    const QPointer<SorunKutusu> k(kutu);
    // kaydet runs the same al as the "Beklemeye Al" button, so saving by either way gives the same
    // answer.
    FormKutusuAyari ayar{.kirli = [k] { return k && k->kirli(); },
                         .kaydet =
                             [k] {
                                 if (k)
                                     k->al();
                             }};
    const QVariant sonuc = co_await formKutusuAc(baglam, kutu, std::move(ayar));
    // Only al closes the box with a list; any other result means no reason was given, and the
    // caller gets nullopt.
    if (sonuc.typeId() != QMetaType::QStringList)
        co_return std::nullopt;
    // The order is the one al writes: the key first, the trimmed note second. Picking "Diğer" with
    // the note " kutu ezik " returns "diger" and "kutu ezik"; with no note the second text is
    // empty.
    const QStringList l = sonuc.toStringList();
    co_return SorunNedeni{l.value(0), l.value(1)};
}

} // namespace tarvix
