#pragma once

// The small controls the plan and task windows share: the picker box of a date or an hour, the
// multi-line input, the square icon button, the footer's delete button and the priority pill.

#include "app/kit/dpx_pill.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

#include <functional>

class QVariantAnimation;
class QLabel;

namespace tarvix {

class DpxKapatDugmesi;

// A box that shows a chosen day or hour and opens its picker on a click: 38 px high like the kit's
// inputs, the icon, the text on one line (cut with an ellipsis; light grey when it is a prompt),
// and at the right a small "Temizle" cross while a clear action is given and the box is enabled.
// Without a tap action it is disabled: a light grey fill and the normal pointer.
class DjPlanTarihKutusu : public QAbstractButton {
    Q_OBJECT
public:
    DjPlanTarihKutusu(QString metin, Ikon ikon, std::function<void()> dokun = {},
                      std::function<void()> temizle = {}, bool yerTutucu = false, QWidget *ust = nullptr);
    ~DjPlanTarihKutusu() override;

    void ayarla(QString metin, bool yerTutucu);
    void eylemlerAyarla(std::function<void()> dokun, std::function<void()> temizle);
    QString metin() const { return metin_; }
    bool yerTutucu() const { return yerTutucu_; }
    bool etkin() const { return static_cast<bool>(dokun_); }
    // The clear cross, shown only with a clear action on an enabled box.
    QAbstractButton *temizleDugmesi() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void guncelle();

    QString metin_;
    Ikon ikon_;
    std::function<void()> dokun_;
    std::function<void()> temizle_;
    bool yerTutucu_ = false;
    DpxKapatDugmesi *temizleDugmesi_;
};

// The plan and task windows' multi-line input: between enAzSatir and enFazlaSatir lines high (it
// grows with its text, then scrolls), white with a blue border while focused, light grey and not
// editable when read-only. Enter breaks the line unless it may hold one line only.
class DjPlanCokSatir : public QPlainTextEdit {
    Q_OBJECT
public:
    struct Ayar {
        QString metin{};
        QString ipucu{};
        int enAzSatir = 2;
        int enFazlaSatir = 6;
        bool saltOkunur = false;
        std::function<void(const QString &)> degisti{};
    };
    explicit DjPlanCokSatir(Ayar ayar, QWidget *ust = nullptr);

    QString metin() const { return toPlainText(); }
    void saltOkunurAyarla(bool saltOkunur);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    int yukseklik(int satir) const;
    void gorunumuUygula();

    int enAzSatir_, enFazlaSatir_;
    std::function<void(const QString &)> degisti_;
};

// A small square icon button (24–28 px): clear with a grey icon; under the pointer light blue
// with a blue icon, or light red with a red one when it is a danger button, over 120 ms. The
// pointer is always the hand; without an action a click does nothing and it looks the same.
class DjPlanIkonDugme : public QAbstractButton {
    Q_OBJECT
public:
    DjPlanIkonDugme(Ikon ikon, QString ipucu = {}, std::function<void()> eylem = {}, bool tehlike = false,
                    int kenar = 26, QWidget *ust = nullptr);
    ~DjPlanIkonDugme() override;

    void eylemAyarla(std::function<void()> eylem) { eylem_ = std::move(eylem); }
    bool eylemVar() const { return static_cast<bool>(eylem_); }
    bool tehlike() const { return tehlike_; }

    QSize sizeHint() const override { return {kenar_, kenar_}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    Ikon ikon_;
    std::function<void()> eylem_;
    bool tehlike_;
    int kenar_;
    qreal gecis_ = 0;
    QVariantAnimation *animasyon_;
};

// The footer's delete button: a red trash icon and label on white with a light red border, the
// fill turning light red under the pointer (150 ms). Without an action (the window is busy) grey,
// the normal pointer and inert. It asks nothing itself: the window's action does.
class DjPlanSilDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    explicit DjPlanSilDugmesi(QString etiket = QStringLiteral("Sil"), std::function<void()> eylem = {},
                              QWidget *ust = nullptr);
    ~DjPlanSilDugmesi() override;

    void eylemAyarla(std::function<void()> eylem);
    bool eylemVar() const { return static_cast<bool>(eylem_); }
    QString etiket() const { return etiket_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    QString etiket_;
    std::function<void()> eylem_;
    qreal gecis_ = 0;
    QVariantAnimation *animasyon_;
};

// The priority pill of task cards: djOncelikMetni on djOncelikRengi at 13 %, a flame for "kritik".
DpxPill::Veri djOncelikPiliVerisi(const QString &kod, const QString &etiket);
DpxPill *djOncelikPili(const QString &kod, const QString &etiket, QWidget *ust = nullptr);

} // namespace tarvix
