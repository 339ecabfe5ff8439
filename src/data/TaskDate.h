#pragma once

// The date whose tasks are the day's. A task day runs from 06:00 to 06:00 local time (06:00 read as standard
// time, as every date here is), so before today's 06:00 it is still yesterday's date.
struct TaskDate {
    int year;
    int month;  // 1 to 12
    int day;

    static TaskDate ofNow();
};
