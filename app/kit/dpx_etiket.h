#pragma once

#include <QLabel>

namespace tarvix {

// A field caption: upper-cased the Turkish way (it follows the UI language, also when the
// language changes later), grey, bold and small, with a red " *" when the field is required.
class DpxEtiket : public QLabel {
    Q_OBJECT
public:
    explicit DpxEtiket(const QString &metin, bool zorunlu = false, QWidget *parent = nullptr);

    QString metin() const { return metin_; }
    void setMetin(const QString &metin);
    bool zorunlu() const { return zorunlu_; }
    void setZorunlu(bool zorunlu);
    // The caption as shown, without the required mark.
    QString gosterilen() const;

private:
    void yenile();

    QString metin_;
    bool zorunlu_ = false;
};

} // namespace tarvix
