#pragma once

// The cafe kit's form controls and money text. Each reports only through its callbacks; the
// screen keeps the values and builds the control again when they change.

#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvix {

class KfYazi;
class SarmaliDuzen;

// A captioned field: the caption in Turkish upper case, small, bold, letter-spaced and faint on
// one line (" *" in danger colour after it when required), the field, and a faint help line.
class KfAlan : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik{};
        QWidget *alan = nullptr; // taken over
        bool zorunlu = false;
        QString yardim{}; // empty: none
    };

    explicit KfAlan(Ayar ayar, QWidget *ust = nullptr);

    // The caption as shown, upper-cased, without the required mark.
    QString baslikMetni() const;
    bool zorunlu() const { return zorunlu_; }
    QWidget *alan() const { return alan_; }

private:
    QWidget *baslik_;
    QWidget *alan_;
    bool zorunlu_;
};

// The look of every cafe text input: white, inner padding 12, a 12 px rounded border in the line
// colour (1 px) that turns brand (1.4 px) while focused, at least 44 high; with an optional label
// above the text, hint, leading icon and trailing text.
struct KfGirdiSusu {
    QString etiket{};
    QString ipucu{};
    Ikon onEk{};
    QString sonEk{};

    static constexpr int kIcBosluk = 12;
    static constexpr qreal kKose = 12;
    static constexpr int kEnAzYukseklik = 44;
};
KfGirdiSusu kfGirdiSusu(QString etiket = {}, QString ipucu = {}, Ikon onEk = {}, QString sonEk = {});

// The kit's text input, in the cafe input look. A numeric input takes only digits, "." and ",".
// One line, or with satir above 1 a multi-line input that starts 2 lines high (enAzSatir says
// otherwise) and grows to satir; Enter runs gonder on a single-line input only. The change
// action gets the text after every edit.
class KfGirdi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString metin{};
        QString ipucu{};
        bool sayisal = false;
        bool otomatikOdak = false;
        std::function<void()> gonder{};
        std::function<void(const QString &)> degisti{};
        int satir = 1;
        std::optional<int> enAzSatir{};
        QString sonEk{};
        Qt::Alignment hiza = Qt::AlignLeft;
        std::optional<QFont> yazi{}; // the typed text's font; the kit's 14 px when none
    };

    explicit KfGirdi(Ayar ayar, QWidget *ust = nullptr);

    QString metin() const;
    // Sets the text and reports it to the change action, as an edit would.
    void metinAyarla(const QString &metin);
    bool cokSatirli() const { return ayar_.satir > 1; }
    // The lines the input shows now (1 for a single-line one).
    int gorunenSatir() const;
    bool gonderVar() const { return !cokSatirli() && bool(ayar_.gonder); }
    bool odakta() const;
    // The editor inside: a QLineEdit, or a QPlainTextEdit when multi-line.
    QWidget *duzenleyici() const;
    QLineEdit *satirAlani() const { return tekSatir_; }
    QPlainTextEdit *metinAlani() const { return cokSatir_; }
    const KfGirdiSusu &sus() const { return sus_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void yukseklikAyarla();
    void bildir();

    Ayar ayar_;
    KfGirdiSusu sus_;
    QLineEdit *tekSatir_ = nullptr;
    QPlainTextEdit *cokSatir_ = nullptr;
    QLabel *sonEk_ = nullptr;
    bool gosterildi_ = false;
};

// The drop-down picker's look and list, apart from the value type: 44 high, white, a line
// border, rounded, a faint chevron, labels cut with "…".
class KfSeciciTaban : public QComboBox {
    Q_OBJECT
public:
    explicit KfSeciciTaban(QWidget *ust = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void etiketleriKur(const QStringList &etiketler, int gosterilen, bool degisebilir);
    virtual void secildi(int sira) = 0;

    void paintEvent(QPaintEvent *olay) override;
    void wheelEvent(QWheelEvent *olay) override;
};

template <class T> struct KfSecenek {
    T deger;
    QString etiket;
};

// A drop-down of values of type T (T needs ==): it shows the current value when an item holds
// it, else the first item's, nothing without items. Choosing an item reports its value; without
// a change action the picker is disabled.
template <class T> class KfSecici : public KfSeciciTaban {
public:
    KfSecici(std::optional<T> deger, QList<KfSecenek<T>> ogeler, std::function<void(const T &)> degisti,
             QWidget *ust = nullptr)
        : KfSeciciTaban(ust), deger_(std::move(deger)), ogeler_(std::move(ogeler)),
          degisti_(std::move(degisti)) {
        QStringList etiketler;
        int gosterilen = -1;
        for (int i = 0; i < ogeler_.size(); ++i) {
            etiketler << ogeler_.at(i).etiket;
            if (deger_ && gosterilen < 0 && ogeler_.at(i).deger == *deger_)
                gosterilen = i;
        }
        if (gosterilen < 0 && !ogeler_.isEmpty())
            gosterilen = 0;
        etiketleriKur(etiketler, gosterilen, bool(degisti_));
    }

    std::optional<T> gosterilen() const {
        const int sira = currentIndex();
        if (sira < 0 || sira >= ogeler_.size())
            return std::nullopt;
        return ogeler_.at(sira).deger;
    }

protected:
    void secildi(int sira) override {
        if (sira < 0 || sira >= ogeler_.size() || !degisti_)
            return;
        const auto degisti = degisti_;
        const T secilen = ogeler_.at(sira).deger;
        degisti(secilen);
    }

private:
    std::optional<T> deger_;
    QList<KfSecenek<T>> ogeler_;
    std::function<void(const T &)> degisti_;
};

// A row of 44 high pills, one per option in order, wrapped 8 apart. The pill of the selected value
// is selected; a tap reports its value and changes nothing until the screen builds it again. With
// a key prefix pill i is keyed prefix + "-" + the key function's part for its value, or i when
// there is no key function or it gives nothing.
class KfSecimHaplariTaban : public QWidget {
    Q_OBJECT
public:
    KfSecimHaplariTaban(QStringList etiketler, int secili, std::function<void(int)> sec, QString anahtarOneki,
                        QList<std::optional<QString>> anahtarParcalari, QWidget *ust = nullptr);

    QList<KfHap *> haplar() const { return haplar_; }

private:
    QList<KfHap *> haplar_;
};

template <class T> class KfSecimHaplari : public KfSecimHaplariTaban {
public:
    using AnahtarIslevi = std::function<std::optional<QString>(const T &)>;

    KfSecimHaplari(T secili, QList<KfSecenek<T>> secenekler, std::function<void(const T &)> sec,
                   QString anahtarOneki = {}, AnahtarIslevi anahtar = {}, QWidget *ust = nullptr)
        : KfSecimHaplariTaban(
              etiketler(secenekler), sira(secenekler, secili),
              [secenekler, sec](int i) {
                  if (sec && i >= 0 && i < secenekler.size())
                      sec(secenekler.at(i).deger);
              },
              std::move(anahtarOneki), parcalar(secenekler, anahtar), ust) {}

private:
    static QStringList etiketler(const QList<KfSecenek<T>> &s) {
        QStringList l;
        for (const KfSecenek<T> &o : s)
            l << o.etiket;
        return l;
    }
    static int sira(const QList<KfSecenek<T>> &s, const T &secili) {
        for (int i = 0; i < s.size(); ++i)
            if (s.at(i).deger == secili)
                return i;
        return -1;
    }
    static QList<std::optional<QString>> parcalar(const QList<KfSecenek<T>> &s,
                                                  const AnahtarIslevi &anahtar) {
        QList<std::optional<QString>> l;
        for (const KfSecenek<T> &o : s)
            l << (anahtar ? anahtar(o.deger) : std::nullopt);
        return l;
    }
};

// A switch in a 44 high box: white thumb, the track success green when on and line colour when
// off. Toggling reports the new value; without a change action it is disabled.
class KfAnahtar : public QAbstractButton {
    Q_OBJECT
public:
    KfAnahtar(bool deger, std::function<void(bool)> degisti, QWidget *ust = nullptr);

    bool deger() const { return deger_; }
    QSize sizeHint() const override { return QSize(52, 44); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    bool deger_;
    std::function<void(bool)> degisti_;
};

// A checkbox in a 44 × 44 box, brand-filled when checked, with an optional label. Its value is
// true, false or undetermined (none). A tap on the box reports true for an unchecked box and
// false otherwise; a tap on the label reports the opposite of the value, undetermined counting as
// false. Without a change action nothing reacts and the cursor stays the arrow.
class KfOnayKutusu : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        std::optional<bool> deger = false;
        std::function<void(bool)> degisti{};
        QString etiket{}; // empty: none
        bool ucDurumlu = false;
    };

    explicit KfOnayKutusu(Ayar ayar, QWidget *ust = nullptr);

    const std::optional<bool> &deger() const { return ayar_.deger; }
    QWidget *kutu() const { return kutu_; }
    QWidget *etiket() const { return etiket_; }

private:
    Ayar ayar_;
    QWidget *kutu_;
    QWidget *etiket_ = nullptr;
};

// One key of the quantity stepper: a square of the stepper's height with its icon, in its colour
// with an action and faint at 50 % without; the cursor is a hand only with an action.
class AdetTus : public QAbstractButton {
    Q_OBJECT
public:
    AdetTus(Ikon simge, QRgb renk, int boyut, std::function<void()> eylem, QWidget *ust = nullptr);

    Ikon simge() const { return simge_; }
    QRgb renk() const { return renk_; }
    bool etkin() const { return bool(eylem_); }
    // The colour the icon is drawn in: its own, or faint at 50 % without an action.
    QRgb cizimRengi() const;

    QSize sizeHint() const override { return QSize(boyut_, boyut_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ikon simge_;
    QRgb renk_;
    int boyut_;
    std::function<void()> eylem_;
};

// The quantity stepper: minus, the value, plus in a white bordered box of the given height.
// Minus: the given minus action, else one lower through the change action while above the
// minimum, else none (disabled). Plus: the given plus action, else one higher, no maximum. With
// silBirde and a value of 1 or less the minus key shows a red trash can.
class KfAdetSecici : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        double deger = 1;
        std::function<void(double)> degisti{};
        std::function<void()> eksi{};
        std::function<void()> arti{};
        int enAz = 1;
        bool silBirde = false;
        int boyut = 44; // 56 in the payment window
        QString eksiAnahtari{};
        QString artiAnahtari{};
    };

    explicit KfAdetSecici(Ayar ayar, QWidget *ust = nullptr);

    // 3 for 3.0, 2,5 for 2.5.
    static QString degerMetni(double deger);
    AdetTus *eksiTusu() const { return eksi_; }
    AdetTus *artiTusu() const { return arti_; }
    QString metin() const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    AdetTus *eksi_;
    AdetTus *arti_;
    QWidget *deger_;
};

// An amount as cafe money (kfPara) in the base font and the given colour (ink when none), on one
// line.
class KfPara : public QWidget {
    Q_OBJECT
public:
    KfPara(double tutar, QFont yazi, std::optional<QRgb> renk = {}, QWidget *ust = nullptr);

    QString metin() const;
    double tutar() const { return tutar_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    double tutar_;
    QFont yazi_;
    QRgb renk_;
};

} // namespace tarvix
