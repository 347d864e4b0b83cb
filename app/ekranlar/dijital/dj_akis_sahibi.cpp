/*
 * Holds one parentless QObject and a flag that decides whether the destructor deletes it.
 */
#include "app/ekranlar/dijital/dj_akis_sahibi.h"

#include <QObject>

namespace tarvix {

DjAkisSahibi::DjAkisSahibi() : nesne_(new QObject) {}

DjAkisSahibi::~DjAkisSahibi() {
    if (bende_)
        delete nesne_;
}

QObject *DjAkisSahibi::devret() {
    bende_ = false;
    return nesne_;
}

} // namespace tarvix
