#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QLineEdit;
class QTimer;

namespace tarvix {

// Tells a scanner's burst from a person typing: a change under 40 ms after the previous one
// counts as fast; from the third fast change on, with at least four characters, the text is
// submitted 250 ms after the last change unless an Enter comes first.
class SkPatlamaBekcisi : public QObject {
    Q_OBJECT
public:
    using Saat = std::function<qint64()>; // milliseconds, any fixed origin

    SkPatlamaBekcisi(std::function<void()> gonder, QObject *ust = nullptr);
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }

    void degisti(const QString &metin);
    // The text was submitted or dropped: the count starts over, the timer stops.
    void sifirla();
    bool bekliyor() const;

private:
    std::function<void()> gonder_;
    Saat saat_;
    qint64 son_ = std::numeric_limits<qint64>::min() / 2;
    int hizli_ = 0;
    QTimer *zamanlayici_;
};

// The application-wide key catch of the order-check screen: a scanner types into the window
// whether or not the scan field has the focus, unless another text field has it, a dialog is
// open, the screen is not shown or a shortcut key is held. The first caught character moves the
// focus to the scan field, so the rest of the burst goes there directly; an Enter with text in
// the field submits it. Installed on the application for the screen's life.
class SkTusYakalayici : public QObject {
    Q_OBJECT
public:
    SkTusYakalayici(QLineEdit *alan, QWidget *ekran, std::function<void()> enter,
                    std::function<void(const QString &)> degisti, QObject *ust = nullptr);
    ~SkTusYakalayici() override;

    // Whether a text field other than the scan field has the keyboard focus.
    static bool baskaAlanOdakta(const QLineEdit *alan);
    // Whether the screen is on top: shown, no modal window and no kit dialog over its window.
    static bool enUstte(const QWidget *ekran);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QPointer<QLineEdit> alan_;
    QPointer<QWidget> ekran_;
    std::function<void()> enter_;
    std::function<void(const QString &)> degisti_;
};

} // namespace tarvix
