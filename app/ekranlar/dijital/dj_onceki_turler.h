#pragma once

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_onceki_yazmalar.h"

#include <qcoro/qcorotask.h>

namespace tarvix {

// The agency's creates whose window may be gone when their answer is known, as the screens that
// show them take up what an earlier run left: a new task on the task board, an upload in the file
// archive, a bulk AI job on the content calendar.
DjOncekiTur djOncekiGorevler();
DjOncekiTur djOncekiYuklemeler();
DjOncekiTur djOncekiTopluIsler();

// Whether the board's lists (open and archived) hold a task of that new task's title and client.
QCoro::Task<bool> djYeniGorevListede(DijitalIstemci istemci, Json govde);

} // namespace tarvix
