#pragma once

#include <QLineEdit>
#include <QWidget>

class QLabel;
class QTimer;

namespace tarvix {

class IkonEtiketi;

// The field scans and typed searches go into. Enter (numpad Enter too) stays in the field.
class KasaOkuyucuAlani : public QLineEdit {
    Q_OBJECT
public:
    explicit KasaOkuyucuAlani(QWidget *ust = nullptr);

Q_SIGNALS:
    void enter();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    void renkleriAyarla();
};

// The small switch of the strip.
class KasaAnahtar : public QWidget {
    Q_OBJECT
public:
    explicit KasaAnahtar(QWidget *ust = nullptr);
    bool acik() const { return acik_; }
    void acikAyarla(bool acik);
    QSize sizeHint() const override { return {34, 20}; }

Q_SIGNALS:
    void degisti(bool acik);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    bool acik_ = false;
};

// Turns while a server scan or the payment's preparation runs.
class KasaMesgulGostergesi : public QWidget {
    Q_OBJECT
public:
    explicit KasaMesgulGostergesi(QWidget *ust = nullptr);
    void calisiyorAyarla(bool calisiyor);
    bool calisiyor() const { return calisiyor_; }
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QTimer *zamanlayici_;
    int aci_ = 0;
    bool calisiyor_ = false;
};

// The reader strip: a barcode glyph, the reader field, the busy sign and the "Stokta ara" switch.
class KasaOkuyucuSeridi : public QWidget {
    Q_OBJECT
public:
    static const QString kIpucu;

    explicit KasaOkuyucuSeridi(QWidget *ust = nullptr);

    KasaOkuyucuAlani *alan() const { return alan_; }
    KasaAnahtar *stoktaAnahtari() const { return stokta_; }
    KasaMesgulGostergesi *mesgul() const { return mesgul_; }
    // The controller's text, with the cursor after it; nothing when it is already shown.
    void metinAyarla(const QString &metin);

protected:
    bool event(QEvent *olay) override;

private:
    void renkleriAyarla();

    IkonEtiketi *simge_;
    KasaOkuyucuAlani *alan_;
    KasaMesgulGostergesi *mesgul_;
    QLabel *stoktaEtiketi_;
    KasaAnahtar *stokta_;
};

} // namespace tarvix
