#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QHBoxLayout;
class QValidator;

namespace tarvix {

// A text look that replaces the field's own font and colour entirely.
struct DpxGirdiYazisi {
    QFont yazi;
    QColor renk;
};

// What a DpxGirdi is made with; the flags are off unless set.
struct DpxGirdiAyari {
    QString metin{};                                // initial text
    QString ipucu{};                                // placeholder
    bool sayisal = false;                           // only 0-9 "." "," get in
    bool saltOkunur = false;                        // no edits, no focus, greyed
    bool esAralikli = false;                        // monospace text
    QWidget *onEk = nullptr;                        // leading element, taken over
    QWidget *sonEk = nullptr;                       // trailing element, taken over
    std::function<void(const QString &)> degisti{}; // after each user edit
    std::function<void()> enter{};                  // Enter / keypad Enter pressed
    bool otomatikOdak = false;                      // take the focus when first shown
    std::optional<DpxGirdiYazisi> stil{};
    bool eksiGecer = false; // with sayisal: "-" gets in too, so a price reader can refuse it
};

// The kit's one-line text field: rounded white box with a light border that turns blue while
// the field has the focus, optional leading and trailing elements inside the box. The text lives
// in the inner QLineEdit (alan()); the callbacks report only what the user does.
class DpxGirdi : public QWidget {
    Q_OBJECT
public:
    using Ayar = DpxGirdiAyari;

    explicit DpxGirdi(Ayar ayar = {}, QWidget *parent = nullptr);
    ~DpxGirdi() override;

    QLineEdit *alan() const { return alan_; }

    QString metin() const;
    // Sets the text as given (a numeric field keeps it unfiltered until the user edits it) and
    // reports nothing.
    void setMetin(const QString &metin);
    void setIpucu(const QString &ipucu);
    void setSaltOkunur(bool saltOkunur);
    // A numeric field lets "-" through from now on, for a reader that refuses it in words (the
    // reader's line under the field) rather than have the key vanish.
    void eksiyiGecir();
    bool saltOkunur() const { return saltOkunur_; }
    void setDegisti(std::function<void(const QString &)> degisti) { degisti_ = std::move(degisti); }
    // An empty function removes the Enter handling: Enter then goes on to the parent (a dialog's
    // default button, for instance).
    void setEnter(std::function<void()> enter) { enter_ = std::move(enter); }

    bool odakta() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void showEvent(QShowEvent *) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void gorunumuUygula();
    void ekYerlestir(QWidget *ek, int enAzGenislik, bool bas);

    QLineEdit *alan_;
    QHBoxLayout *duzen_;
    QValidator *suzgec_ = nullptr;
    QString bildirilen_; // the text the change callback saw last
    std::function<void(const QString &)> degisti_;
    std::function<void()> enter_;
    std::optional<DpxGirdiYazisi> stil_;
    bool esAralikli_ = false;
    bool saltOkunur_ = false;
    bool otomatikOdak_ = false;
    bool onEkVar_ = false;
    bool sonEkVar_ = false;
};

} // namespace tarvix
